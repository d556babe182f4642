#pragma once

#include "base/nativepath.h"

class CellEditor;
class DetailsStatus;
class LibraryPanel;
class PlotPanel;
class PointGridView;
class PointTables;
class QMainWindow;
class QPushButton;
class QTabWidget;
class QTableView;
class ThicknessSpinEdit;

// The controls of the main window's designed layout: the two library tabs
// above the plot, the point grid on the right with the cell editor over it,
// the thickness row of the Original tab and the figures in the status bar.
// Object names are the ones the settings store and the tests know.
struct MainLayout {
    QTabWidget* pages = nullptr;
    LibraryPanel* normalLibrary = nullptr;
    LibraryPanel* originalLibrary = nullptr;
    ThicknessSpinEdit* thicknessEdit = nullptr;
    QPushButton* saveToNormalButton = nullptr;
    PlotPanel* plot = nullptr;
    DetailsStatus* details = nullptr;
    PointGridView* pointGrid = nullptr;
    QTableView* hiddenGrid = nullptr;   // the full-precision table, never shown
    CellEditor* cellEditor = nullptr;
};

// Builds the layout into window, the libraries read from programDir's Data/
// and Original/ (their reading starts at once, while the rest is built), the
// grids showing tables.
MainLayout buildMainLayout(QMainWindow& window, const NativePath& programDir, PointTables& tables);
