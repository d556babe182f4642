#pragma once

#include "library/sectionfile.h"

#include <cstddef>
#include <vector>

// Chooses the points of a dense outline that its figures need. Walking the
// outline, a point is kept when it lies a step (a share of the outline's
// size) from the last one kept, or sooner where the outline turns: so the
// nose keeps the points that place the leading edge and fit its radius, and
// every stretch keeps enough for a spline to follow it far finer than any
// figure shows. A point is kept also when its mirror (as many places from
// the other end) is, so that a list sampling both surfaces at the same
// stations keeps its pairs. The ends, the middle point (where such a list
// turns) and the point farthest from the ends (the nose) are always kept.
//
// Fed in passes, without a copy of the whole outline: first survey() with
// every point, then choose() with every point, then keeps(i) says which.
class OutlineThinning {
public:
    OutlineThinning(std::size_t count, SectionPoint first, SectionPoint last);

    void survey(SectionPoint point);
    void choose(SectionPoint point);
    bool keeps(std::size_t index) const { return chosen_[index] || chosen_[chosen_.size() - 1 - index]; }

private:
    SectionPoint ends_;
    long double size_ = 0; // the largest distance from the middle of the ends
    long double sizeSquared_ = 0;
    std::size_t surveyed_ = 0;
    std::size_t farthest_ = 0;
    std::vector<bool> chosen_;
    std::size_t next_ = 0; // the index choose() gets next
    SectionPoint lastKept_{};
    SectionPoint keptBefore_{};
    bool turning_ = false; // two points kept, so a direction is known
};
