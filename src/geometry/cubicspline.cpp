/*
 * Fits a natural cubic spline once and evaluates it from stored data. The constructor solves for
 * the second derivative at each knot; value and its derivatives then combine the two knots around
 * t, which segmentOf finds. Beyond the knots the end pieces are simply continued.
 */
#include "geometry/cubicspline.h"

#include <algorithm>
#include <stdexcept>

CubicSpline::CubicSpline(std::vector<long double> knots, std::vector<long double> values)
    : knots_(std::move(knots))
    , values_(std::move(values))
{
    const std::size_t n = knots_.size();
    if (n < 2 || values_.size() != n)
        throw std::invalid_argument("a spline needs at least two knots and one value per knot");
    for (std::size_t i = 1; i < n; ++i) {
        // Written as a negated comparison so that NaN knots are refused along with equal or
        // falling ones; the divisions by knot spacing below rely on this.
        if (!(knots_[i] > knots_[i - 1]))
            throw std::invalid_argument("spline knots must increase strictly");
    }

    // Natural ends (zero second derivative); the tridiagonal system for the
    // inner second derivatives is solved by the Thomas algorithm.
    curvatures_.assign(n, 0.0L);
    if (n == 2)
        return;
    std::vector<long double> diagonal(n, 0.0L);
    std::vector<long double> rhs(n, 0.0L);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const long double left = knots_[i] - knots_[i - 1];
        const long double right = knots_[i + 1] - knots_[i];
        // Row i reads left * M[i-1] + 2 (left + right) * M[i] + right * M[i+1] = rhs. Knots 0, 1,
        // 2 with values 0, 1, 0 give 4 M[1] = -12, so M[1] = -3.
        diagonal[i] = 2 * (left + right);
        rhs[i] = 6 * ((values_[i + 1] - values_[i]) / right - (values_[i] - values_[i - 1]) / left);
    }
    // Starts at row 2 because row 1 has no unknown to its left: M[0] is zero. The positive
    // spacings keep the diagonal dominant, so no pivoting is needed.
    for (std::size_t i = 2; i + 1 < n; ++i) {
        const long double sub = knots_[i] - knots_[i - 1];
        const long double factor = sub / diagonal[i - 1];
        diagonal[i] -= factor * sub;
        rhs[i] -= factor * rhs[i - 1];
    }
    // Runs backwards since each row needs the solved value to its right, beginning with the zero
    // at the last knot.
    for (std::size_t i = n - 2; i >= 1; --i) {
        const long double super = knots_[i + 1] - knots_[i];
        curvatures_[i] = (rhs[i] - super * curvatures_[i + 1]) / diagonal[i];
    }
}

std::size_t CubicSpline::segmentOf(long double t) const
{
    const auto above = std::upper_bound(knots_.begin(), knots_.end(), t);
    // A knot belongs to the piece it starts, except the last: for knots 0, 1, 2, t = 1 gives piece
    // 1, t = 2 is held at piece 1 and t = -1 at piece 0.
    const auto index = static_cast<std::size_t>(std::max<std::ptrdiff_t>(above - knots_.begin(), 1)) - 1;
    return std::min(index, knots_.size() - 2);
}

// On segment i with h = t[i+1] - t[i], a = (t[i+1] - t) / h, b = 1 - a:
// S = a v[i] + b v[i+1] + ((a^3 - a) M[i] + (b^3 - b) M[i+1]) h^2 / 6.
long double CubicSpline::value(long double t, std::size_t i) const
{
    const long double h = knots_[i + 1] - knots_[i];
    const long double a = (knots_[i + 1] - t) / h;
    const long double b = 1 - a;
    return a * values_[i] + b * values_[i + 1]
        + ((a * a * a - a) * curvatures_[i] + (b * b * b - b) * curvatures_[i + 1]) * h * h / 6;
}

long double CubicSpline::derivative(long double t, std::size_t i) const
{
    const long double h = knots_[i + 1] - knots_[i];
    const long double a = (knots_[i + 1] - t) / h;
    const long double b = 1 - a;
    return (values_[i + 1] - values_[i]) / h
        + (-(3 * a * a - 1) * curvatures_[i] + (3 * b * b - 1) * curvatures_[i + 1]) * h / 6;
}

long double CubicSpline::secondDerivative(long double t) const
{
    const std::size_t i = segmentOf(t);
    const long double h = knots_[i + 1] - knots_[i];
    const long double a = (knots_[i + 1] - t) / h;
    return a * curvatures_[i] + (1 - a) * curvatures_[i + 1];
}
