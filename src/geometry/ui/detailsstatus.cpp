#include "geometry/ui/detailsstatus.h"

#include "view/pointtables.h"

#include <QLabel>
#include <QLocale>
#include <QResizeEvent>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// How long old figures may stand for a new section before the bar says
// that it is being measured.
constexpr int SlowMeasureMs = 150;

// The points the figures are measured on (see computeSectionDetails): a
// long section is not copied whole.
std::vector<SectionPoint> measuredHiddenPoints(const PointTables& tables, std::size_t count)
{
    try {
        if (count == 0)
            return {};
        const auto end = [&tables](int row) {
            const PointTables::Point point = tables.hiddenPoint(row);
            return SectionPoint{point.x, point.y};
        };
        return measuredPoints(count, end(0), end(int(count) - 1),
                              [&tables](auto&& f) { tables.forEachHiddenPoint(f); });
    } catch (const std::exception&) {
        // A cell that does not read as a number leaves nothing to measure.
        return {};
    }
}

} // namespace

DetailsStatus::DetailsStatus(QWidget* parent)
    : QWidget(parent)
    , label_(new QLabel(this))
{
    label_->setObjectName(QStringLiteral("SectionDetails"));
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label_->setText(QStringLiteral("0"));
    lineMargins_ = label_->sizeHint().height() - label_->fontMetrics().height();
    label_->clear();
    connect(&watcher_, &QFutureWatcher<SectionDetails>::finished, this, &DetailsStatus::measured);
    slowNotice_.setSingleShot(true);
    slowNotice_.setInterval(SlowMeasureMs);
    connect(&slowNotice_, &QTimer::timeout, this, [this] {
        label_->setText(tr("Measuring %1 points\u2026").arg(QLocale().toString(static_cast<qulonglong>(shownCount_))));
    });
}

void DetailsStatus::showFor(const PointTables& tables)
{
    const auto count = static_cast<std::size_t>(std::max(0, tables.hiddenRowCount()));
    Points points{measuredHiddenPoints(tables, count), count};
    shownCount_ = count;
    if (!slowNotice_.isActive())
        slowNotice_.start();
    if (measuring_)
        waiting_ = std::move(points);
    else
        measure(std::move(points));
}

void DetailsStatus::measure(Points points)
{
    measuring_ = true;
    watcher_.setFuture(QtConcurrent::run([points = std::move(points)] {
        SectionDetails details = computeSectionDetails(points.measured);
        details.pointCount = points.count;
        return details;
    }));
}

void DetailsStatus::measured()
{
    measuring_ = false;
    if (waiting_) {
        // These figures belong to a section that is no longer on show.
        Points newest = std::move(*waiting_);
        waiting_.reset();
        measure(std::move(newest));
        return;
    }
    slowNotice_.stop();
    label_->setText(detailsStatusText(watcher_.result(), QLocale()));
}

// One line of the label's text, however wide.
QSize DetailsStatus::sizeHint() const
{
    return label_->sizeHint().expandedTo(minimumSizeHint());
}

QSize DetailsStatus::minimumSizeHint() const
{
    return {0, label_->fontMetrics().height() + lineMargins_};
}

void DetailsStatus::resizeEvent(QResizeEvent* event)
{
    label_->setGeometry(QRect(QPoint(0, 0), event->size()));
}
