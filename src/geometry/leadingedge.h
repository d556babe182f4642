#pragma once

#include "geometry/outlinespline.h"
#include "library/sectionfile.h"

#include <optional>
#include <vector>

// Where a section's chord starts: the one rule for the leading edge that
// the figures, and everything else that needs a chord, go by.
//
// The leading edge is the point of the outline, on its spline, farthest
// from the middle of the trailing edge: there the line from the trailing
// edge meets the outline at right angles. The farthest listed point is
// taken instead when it lies there (within kListedLeadingEdgeTolerance of
// the chord), or when the list is normalised from it (it lies at (0, 0),
// the middle of the trailing edge at x = 1): a file's own chord is kept
// where its author drew it, even where a spline through a sparse nose
// bulges a little beyond that point.
//
// The exception is a list made from a formula that lays the thickness at
// right angles to a cambered mean line (the NACA families): its chord is
// defined from the mean line's end, the point where the list turns, which
// lies a little round the nose from the farthest point. Such a list pairs
// its points about the turn: each pair's middle lies on one smooth mean
// line, and the line joining the pair crosses that mean line at right
// angles, all along the chord. A list is taken for one only when every pair
// does so within kPairedListTolerance of the chord; lists sampled at
// even steps round the nose (the conformal-mapping designs) miss it by four
// times that or more. (A list with its thickness laid upright passes only
// when nearly uncambered, and then turns at its farthest point anyway.)
class LeadingEdge {
public:
    enum class Rule {
        Farthest,   // the farthest point, or the listed point there
        MeanLineEnd // the turn of a list paired across its mean line
    };

    // outline: the points as the spline runs through them (no repeats);
    // trailingEdge: the middle of the trailing edge. Where the points do not
    // resolve a rounded nose (noseResolved false) the spline between them
    // would only guess, and the farthest listed point is taken. Absent when
    // the farthest point is an end point of the outline.
    static std::optional<LeadingEdge> find(const OutlineSpline& spline, const std::vector<SectionPoint>& outline,
                                           SectionPoint trailingEdge, bool noseResolved = true);

    long double parameter() const { return parameter_; } // on the spline
    Rule rule() const { return rule_; }

private:
    LeadingEdge(long double parameter, Rule rule)
        : parameter_(parameter)
        , rule_(rule)
    {
    }

    long double parameter_ = 0;
    Rule rule_ = Rule::Farthest;
};

constexpr long double kListedLeadingEdgeTolerance = 1e-4L;
constexpr long double kPairedListTolerance = 5e-4L;

// The point of the outline where a list paired across its mean line turns,
// when the list is one; the index into outline.
std::optional<std::size_t> meanLineEndIndex(const std::vector<SectionPoint>& outline, SectionPoint trailingEdge);

// The parameter of the leading edge on the spline of outline (the points as
// outlineFromTrailingEdge gives them), by the rule above; absent where the
// outline has no leading edge apart from its ends.
std::optional<long double> leadingEdgeParameter(const OutlineSpline& spline, const std::vector<SectionPoint>& outline);

// The chord of a section as listed: its leading edge by the rule above and
// the middle of its trailing edge, from the outline outlineFromTrailingEdge
// makes of the points. What normalising, comparing and templates measure
// from; the figures go the same way. Absent where no figures can be made.
struct SectionChord {
    SectionPoint leadingEdge;
    SectionPoint trailingEdge;
};
std::optional<SectionChord> sectionChord(const std::vector<SectionPoint>& points);
