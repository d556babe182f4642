#pragma once

#include <QLabel>

class PointTables;

// The figures of the section on show (thickness, camber, nose radius,
// trailing-edge gap, point count), shown along the bottom of the main window.
// They are measured on the points as the hidden table holds them, so an
// Original section is measured at the thickness it is shown at.
class DetailsStatus : public QLabel {
public:
    explicit DetailsStatus(QWidget* parent = nullptr);

    void showFor(const PointTables& tables);
};
