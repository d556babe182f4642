#pragma once

#include "geometry/sectiondetails.h"

#include <QFutureWatcher>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <vector>

class PointTables;
class QLabel;

// The figures of the section on show (thickness, camber, nose radius,
// trailing-edge gap, point count), shown along the bottom of the main window.
// They are measured on the points as the hidden table holds them, so an
// Original section is measured at the thickness it is shown at.
//
// Measuring runs beside the window's thread, so browsing never waits for
// it: the figures appear when ready, and a section left before its figures
// were ready is not measured further than it already was. A section that
// takes long says so until its figures come.
class DetailsStatus : public QWidget {
    Q_OBJECT
public:
    explicit DetailsStatus(QWidget* parent = nullptr);

    void showFor(const PointTables& tables);
    // True while figures are still to come for the section last shown.
    bool isMeasuring() const { return measuring_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // What is measured of a section, and how many points it has.
    struct Points {
        std::vector<SectionPoint> measured;
        std::size_t count = 0;
    };
    void measure(Points points);
    void measured();

    // The text lies in a label of its own that this widget places by hand:
    // a label in a layout would lay the whole window out again at every new
    // text, as its preferred size follows the text.
    QLabel* label_;
    QFutureWatcher<SectionDetails> watcher_;
    QTimer slowNotice_;
    bool measuring_ = false; // a measurement runs; waiting_ is only set meanwhile
    std::optional<Points> waiting_; // the newest section, while an older one is measured
    std::size_t shownCount_ = 0;    // the points of the section last shown
    int lineMargins_ = 0; // the label's height beyond one line of text
};
