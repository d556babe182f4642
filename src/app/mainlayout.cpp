/*
 * Builds the main window's widget tree from the outside in and hands back a MainLayout of plain
 * pointers to the controls that other code needs. Each helper receives that struct by reference
 * and fills in the controls it creates, so a pointer is null until its helper has run. The tabs
 * and the point panel start without a parent and gain one when they are added to the tab widget or
 * the row. In the end the window owns the tree, and the returned pointers only borrow from it.
 */
#include "app/mainlayout.h"

#include "app/apptexts.h"
#include "edit/ui/celleditor.h"
#include "geometry/ui/detailsstatus.h"
#include "library/ui/librarypanel.h"
#include "view/pointtables.h"
#include "view/ui/panels.h"
#include "view/ui/plotpanel.h"
#include "view/ui/pointgridview.h"
#include "view/ui/thicknessspinedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace {

// The braces fill ListNames by position, so this order must match the struct's. QLatin1String
// reads the text as Latin-1, so pass plain ASCII names.
LibraryPanel::ListNames listNames(const char* outer, const char* inner, const char* heading, const char* list)
{
    return {QLatin1String(outer), QLatin1String(inner), QLatin1String(heading), QLatin1String(list)};
}

QWidget* buildNormalTab(MainLayout& ui, const NativePath& programDir)
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet1"));
    ui.normalLibrary = new LibraryPanel(programDir.child("Data"), QStringLiteral(".dat"),
                                        listNames("Panel2", "Panel7", "Label1", "ListBox1"),
                                        listNames("Panel6", "Panel8", "Label2", "ListBox2"), tab);
    ui.normalLibrary->startReading(); // while the rest of the window is built
    fillLayout(tab)->addWidget(ui.normalLibrary);
    return tab;
}

QWidget* buildOriginalTab(MainLayout& ui, const NativePath& programDir)
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet2"));
    ui.originalLibrary = new LibraryPanel(programDir.child("Original"), QStringLiteral(".epr"),
                                          listNames("Panel9", "Panel10", "Label3", "ListBox3"),
                                          listNames("Panel11", "Panel12", "Label4", "ListBox4"), tab);
    ui.originalLibrary->startReading();

    auto* thicknessRow = makePanel(QStringLiteral("Panel13"), tab, QFrame::Raised);
    // The row has no layout: its three children sit at fixed coordinates and must fit in 27
    // pixels. Their lower edges are at 22, 26 and 24.
    thicknessRow->setFixedHeight(27);
    QLabel* caption = makeHeading(QStringLiteral("Label5"), AppTexts::tr("Relative thickness (%)"), thicknessRow);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setGeometry(2, 2, 201, 20);
    // Comes after setGeometry so that the label already has its width of 201. It ends at 203 and
    // the spin box starts at 204, so the label has no room to grow.
    fitTextToWidth(caption);
    ui.thicknessEdit = new ThicknessSpinEdit(thicknessRow);
    ui.thicknessEdit->setObjectName(QStringLiteral("RxSpinEdit1"));
    ui.thicknessEdit->setGeometry(204, 1, 81, 25);
    ui.saveToNormalButton = new QPushButton(AppTexts::tr("Save to normal"), thicknessRow);
    ui.saveToNormalButton->setObjectName(QStringLiteral("BitBtn1"));
    // A longer translated text widens the button instead of being cut.
    ui.saveToNormalButton->setGeometry(288, 2, std::max(113, ui.saveToNormalButton->sizeHint().width()), 22);

    auto* column = fillLayout(tab);
    // The stretch of 1 gives spare height to the library, while the thickness row keeps its fixed
    // height below it.
    column->addWidget(ui.originalLibrary, 1);
    column->addWidget(thicknessRow);
    return tab;
}

// The point table on the right; the hidden full-precision table beside it is
// never shown. The cell editor is laid over the table inside this panel.
QWidget* buildPointPanel(MainLayout& ui, PointTables& tables)
{
    QWidget* pointPanel = makePanel(QStringLiteral("Panel5"), nullptr, QFrame::Raised);
    pointPanel->setFixedWidth(208);
    ui.pointGrid = new PointGridView(tables, pointPanel);
    ui.pointGrid->setObjectName(QStringLiteral("StringGrid1"));
    // The panel's own frame keeps the one-pixel bevel free; the grid fills the rest.
    fillLayout(pointPanel)->addWidget(ui.pointGrid);
    ui.hiddenGrid = new QTableView(pointPanel);
    ui.hiddenGrid->setObjectName(QStringLiteral("StringGrid2"));
    // setModel() does not take ownership, so tables must outlive this view.
    ui.hiddenGrid->setModel(tables.hiddenModel());
    ui.hiddenGrid->setFocusPolicy(Qt::NoFocus);
    ui.hiddenGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.hiddenGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A child widget is shown together with its parent unless it was hidden explicitly, so this
    // call is what keeps the table out of sight.
    ui.hiddenGrid->hide();
    // Dereferences ui.pointGrid, so the grid has to be created first.
    ui.cellEditor = new CellEditor(*ui.pointGrid, tables, pointPanel);
    return pointPanel;
}

} // namespace

MainLayout buildMainLayout(QMainWindow& window, const NativePath& programDir, PointTables& tables)
{
    MainLayout ui;
    auto* central = new QWidget(&window);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* panel4 = makePanel(QStringLiteral("Panel4"), central, QFrame::Plain);
    auto* panel4Layout = fillLayout(panel4);
    auto* panel1 = makePanel(QStringLiteral("Panel1"), panel4, QFrame::Plain);
    // With the tabs held at 217 pixels, a change in window height goes to the plot, which has the
    // stretch in this column.
    panel1->setFixedHeight(217);
    ui.pages = new QTabWidget(panel1);
    ui.pages->setObjectName(QStringLiteral("PageControl1"));
    fillLayout(panel1)->addWidget(ui.pages);
    // The order of the addTab calls fixes the page indexes, Normal 0 and Original 1, and the first
    // page added becomes the current one.
    ui.pages->addTab(buildNormalTab(ui, programDir), AppTexts::tr("Normal"));
    ui.pages->addTab(buildOriginalTab(ui, programDir), AppTexts::tr("Original"));
    ui.plot = new PlotPanel(panel4);
    panel4Layout->addWidget(panel1);
    panel4Layout->addWidget(ui.plot, 1);

    // Only the left side stretches; the point panel keeps its fixed width of 208 when the window
    // widens.
    row->addWidget(panel4, 1);
    row->addWidget(buildPointPanel(ui, tables));
    window.setCentralWidget(central);
    // The status bar lies below the designed area, which keeps its minimum size.
    ui.details = new DetailsStatus;
    window.statusBar()->addWidget(ui.details, 1);
    // Read after the details are added, so that the bar's height hint can take them into account.
    // A hint of 22 would give a minimum height of 472.
    window.setMinimumSize(640, 450 + window.statusBar()->sizeHint().height());
    return ui;
}
