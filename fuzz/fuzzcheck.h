#pragma once

// What every fuzz target checks with: a condition that does not hold stops
// the run with the condition and, where given, what the input made of it.

#include <QByteArray>

#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void fuzzCheckFailed(const char* condition, const std::string& detail = {})
{
    std::fprintf(stderr, "CHECK FAILED: %s\n", condition);
    if (!detail.empty())
        std::fprintf(stderr, "  %s\n", detail.c_str());
    std::abort();
}

[[noreturn]] inline void fuzzCheckFailed(const char* condition, const char* detail)
{
    fuzzCheckFailed(condition, std::string(detail));
}

// Bytes from the input are shown percent-encoded.
[[noreturn]] inline void fuzzCheckFailed(const char* condition, const QByteArray& detail)
{
    fuzzCheckFailed(condition, detail.toPercentEncoding().toStdString());
}

#define CHECK(condition, ...)                                                                                         \
    do {                                                                                                              \
        if (!(condition))                                                                                             \
            fuzzCheckFailed(#condition __VA_OPT__(, ) __VA_ARGS__);                                                   \
    } while (false)
