#include "geometry/outlinethinning.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The longest step between kept points, and the shortest at which a turn
// keeps a point, in shares of the outline's size; and that turn.
constexpr long double longestStep = 1.0L / 4000;
constexpr long double shortestTurningStep = 1.0L / 40000;
constexpr long double keptTurn = 2 * std::numbers::pi_v<long double> / 180;

} // namespace

OutlineThinning::OutlineThinning(std::size_t count, SectionPoint first, SectionPoint last)
    : ends_{(first.x + last.x) / 2, (first.y + last.y) / 2}
    , chosen_(count, false)
{
}

void OutlineThinning::survey(SectionPoint point)
{
    const long double distance = std::hypot(point.x - ends_.x, point.y - ends_.y);
    if (distance > size_) {
        size_ = distance;
        farthest_ = surveyed_;
    }
    ++surveyed_;
}

void OutlineThinning::choose(SectionPoint point)
{
    const std::size_t index = next_++;
    if (index >= chosen_.size())
        return;
    const SectionPoint step{point.x - lastKept_.x, point.y - lastKept_.y};
    const long double length = std::hypot(step.x, step.y);
    bool keep = index == 0 || index + 1 == chosen_.size() || index == chosen_.size() / 2 || index == farthest_
        || length >= longestStep * size_;
    if (!keep && turning_ && length >= shortestTurningStep * size_) {
        const SectionPoint before{lastKept_.x - keptBefore_.x, lastKept_.y - keptBefore_.y};
        const long double turn = std::atan2(std::fabs(before.x * step.y - before.y * step.x),
                                            before.x * step.x + before.y * step.y);
        keep = turn >= keptTurn;
    }
    if (!keep)
        return;
    chosen_[index] = true;
    turning_ = index > 0;
    keptBefore_ = lastKept_;
    lastKept_ = point;
}
