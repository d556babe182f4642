#pragma once

#include <array>
#include <cstddef>

// Powers of ten held exactly in the 80-bit extended type: 10^0 to 10^27
// (10^27 < 2^64 * 2^27, so its digits fit the 64-bit mantissa).
inline constexpr int kMaxExactPowerOfTen = 27;

inline constexpr auto kPowersOfTen = [] {
    std::array<long double, kMaxExactPowerOfTen + 1> powers{};
    long double p = 1;
    for (auto& entry : powers) {
        entry = p;
        p *= 10;
    }
    return powers;
}();
