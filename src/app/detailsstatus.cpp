/*
 * Copies the hidden points of the tables into a list, measures them and sets the figures as the
 * label's text, formatted for the default locale.
 */
#include "app/detailsstatus.h"

#include "geometry/sectiondetails.h"
#include "view/pointtables.h"

#include <QLocale>

DetailsStatus::DetailsStatus(QWidget* parent)
    : QLabel(parent)
{
    setObjectName(QStringLiteral("SectionDetails"));
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void DetailsStatus::showFor(const PointTables& tables)
{
    std::vector<SectionPoint> points;
    points.reserve(static_cast<std::size_t>(tables.hiddenRowCount()));
    try {
        tables.forEachHiddenPoint([&points](long double x, long double y) { points.push_back({x, y}); });
    } catch (const std::exception&) {
        // A cell that does not read as a number leaves nothing to measure.
        points.clear();
    }
    // Also runs with no points, so the figures of an earlier section are replaced.
    setText(detailsStatusText(computeSectionDetails(points), QLocale()));
}
