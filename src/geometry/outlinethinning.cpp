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
    // Squared distances while surveying: the survey sees every point.
    const long double dx = point.x - ends_.x;
    const long double dy = point.y - ends_.y;
    if (dx * dx + dy * dy > sizeSquared_) {
        sizeSquared_ = dx * dx + dy * dy;
        size_ = std::sqrt(sizeSquared_);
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
    const long double length = std::sqrt(step.x * step.x + step.y * step.y);
    bool keep = index == 0 || index + 1 == chosen_.size() || index == chosen_.size() / 2 || index == farthest_
        || length >= longestStep * size_;
    if (!keep && turning_ && length >= shortestTurningStep * size_) {
        const SectionPoint before{lastKept_.x - keptBefore_.x, lastKept_.y - keptBefore_.y};
        // A turn of keptTurn or more, without an arc tangent per point.
        const long double across = std::fabs(before.x * step.y - before.y * step.x);
        const long double along = before.x * step.x + before.y * step.y;
        keep = along <= 0 || across >= std::tan(keptTurn) * along;
    }
    if (!keep)
        return;
    chosen_[index] = true;
    turning_ = index > 0;
    keptBefore_ = lastKept_;
    lastKept_ = point;
}
