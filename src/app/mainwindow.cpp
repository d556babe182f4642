#include "mainwindow.h"

#include "about/ui/aboutdialog.h"
#include "app/busycursor.h"
#include "edit/exporttonormal.h"
#include "library/ui/finddialog.h"
#include "library/ui/librarypanel.h"
#include "print/ui/sheetprinter.h"
#include "settings/appearance.h"
#include "settings/settingsstore.h"
#include "settings/ui/formstorage.h"
#include "settings/ui/optionsdialog.h"
#include "view/outlinetracer.h"
#include "view/pointtables.h"
#include "view/ui/plotimage.h"
#include "view/ui/panels.h"
#include "view/ui/plotpanel.h"
#include "view/ui/pointgridview.h"
#include "view/ui/thicknessspinedit.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString AppTitle = QStringLiteral("Vendrel");

LibraryPanel::ListNames listNames(const char* outer, const char* inner, const char* heading, const char* list)
{
    return {QLatin1String(outer), QLatin1String(inner), QLatin1String(heading), QLatin1String(list)};
}

} // namespace

MainWindow::MainWindow(const QString& programDir, std::unique_ptr<Prompts> prompts)
    : programDir_(programDir.endsWith(u'/') ? programDir : programDir + u'/'),
      prompts_(prompts ? std::move(prompts) : std::make_unique<DialogPrompts>()),
      tables_(std::make_unique<PointTables>())
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(AppTitle);
    resize(640, 450);
    move(0, 0);
    buildLayout();
    buildMenu();
    connectParts();
    reportUnreadableSettings();
    // A settings problem must not hide both libraries: it is reported and the
    // folders are scanned all the same.
    guarded([] {
        SettingsStore store;
        seedAppearanceDefaults(store);
    });
    scanFolders();
    restoreSettings();
}

MainWindow::~MainWindow()
{
    formStorage_.reset();
    delete cellEditor_;
    // The table views read the point tables, which go before the child widgets.
    delete pointGrid_;
    delete hiddenGrid_;
}

void MainWindow::setPrompts(std::unique_ptr<Prompts> prompts)
{
    prompts_ = std::move(prompts);
}

// Every command the user gives runs through here: a failure that escapes it
// is shown in the default error box and the program goes on.
template <typename Work>
void MainWindow::guarded(Work&& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        showError(error);
    }
}

void MainWindow::showError(const std::exception& error)
{
    prompts_->showDefaultError(this, defaultErrorText(QString::fromStdString(error.what())));
}

// ---------------------------------------------------------------- layout

void MainWindow::buildLayout()
{
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* panel4 = makePanel(QStringLiteral("Panel4"), central, QFrame::Plain);
    auto* panel4Layout = fillLayout(panel4);
    auto* panel1 = makePanel(QStringLiteral("Panel1"), panel4, QFrame::Plain);
    panel1->setFixedHeight(217);
    pages_ = new QTabWidget(panel1);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    fillLayout(panel1)->addWidget(pages_);
    pages_->addTab(buildNormalTab(), QStringLiteral("Normal"));
    pages_->addTab(buildOriginalTab(), QStringLiteral("Original"));
    plot_ = new PlotPanel(panel4);
    panel4Layout->addWidget(panel1);
    panel4Layout->addWidget(plot_, 1);

    row->addWidget(panel4, 1);
    row->addWidget(buildPointPanel());
    setCentralWidget(central);
    setMinimumSize(640, 450);
}

QWidget* MainWindow::buildNormalTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet1"));
    normalLibrary_ = new LibraryPanel(programDir_ + QStringLiteral("Data/"), QStringLiteral(".dat"),
                                      listNames("Panel2", "Panel7", "Label1", "ListBox1"),
                                      listNames("Panel6", "Panel8", "Label2", "ListBox2"), tab);
    fillLayout(tab)->addWidget(normalLibrary_);
    return tab;
}

QWidget* MainWindow::buildOriginalTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet2"));
    originalLibrary_ = new LibraryPanel(programDir_ + QStringLiteral("Original/"), QStringLiteral(".epr"),
                                        listNames("Panel9", "Panel10", "Label3", "ListBox3"),
                                        listNames("Panel11", "Panel12", "Label4", "ListBox4"), tab);

    auto* thicknessRow = makePanel(QStringLiteral("Panel13"), tab, QFrame::Raised);
    thicknessRow->setFixedHeight(27);
    QLabel* caption = makeHeading(QStringLiteral("Label5"), QStringLiteral("Relative thickness (%)"), thicknessRow);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setGeometry(2, 2, 201, 20);
    thicknessEdit_ = new ThicknessSpinEdit(thicknessRow);
    thicknessEdit_->setObjectName(QStringLiteral("RxSpinEdit1"));
    thicknessEdit_->setGeometry(204, 1, 81, 25);
    saveToNormalButton_ = new QPushButton(QStringLiteral("Save to normal"), thicknessRow);
    saveToNormalButton_->setObjectName(QStringLiteral("BitBtn1"));
    saveToNormalButton_->setGeometry(288, 2, 113, 22);

    auto* column = fillLayout(tab);
    column->addWidget(originalLibrary_, 1);
    column->addWidget(thicknessRow);
    return tab;
}

// The point table on the right; the hidden full-precision table beside it is
// never shown. The cell editor is laid over the table inside this panel.
QWidget* MainWindow::buildPointPanel()
{
    pointPanel_ = makePanel(QStringLiteral("Panel5"), nullptr, QFrame::Raised);
    pointPanel_->setFixedWidth(208);
    pointGrid_ = new PointGridView(*tables_, pointPanel_);
    pointGrid_->setObjectName(QStringLiteral("StringGrid1"));
    auto* layout = fillLayout(pointPanel_);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(pointGrid_);
    hiddenGrid_ = new QTableView(pointPanel_);
    hiddenGrid_->setObjectName(QStringLiteral("StringGrid2"));
    hiddenGrid_->setModel(tables_->hiddenModel());
    hiddenGrid_->setFocusPolicy(Qt::NoFocus);
    hiddenGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hiddenGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hiddenGrid_->hide();
    cellEditor_ = new CellEditor(*pointGrid_, *tables_, pointPanel_);
    return pointPanel_;
}

void MainWindow::buildMenu()
{
    auto add = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys,
                      void (MainWindow::*command)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        if (command)
            wire(action, &QAction::triggered, command);
        return action;
    };
    QMenu* library = menuBar()->addMenu(QStringLiteral("Kel&farn"));
    library->setObjectName(QStringLiteral("Print1"));
    add(library, "Options1", QStringLiteral("&Options"), {}, &MainWindow::openOptions);
    library->addSeparator()->setObjectName(QStringLiteral("N1"));
    add(library, "Printsetup1", QStringLiteral("Print &setup"), {}, nullptr)->setEnabled(false);
    add(library, "Print2", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P), &MainWindow::print);

    QMenu* section = menuBar()->addMenu(QStringLiteral("&Informatoin"));
    section->setObjectName(QStringLiteral("Change1"));
    add(section, "Find1", QStringLiteral("&Find"), QKeySequence(Qt::CTRL | Qt::Key_F), &MainWindow::openFind);
    add(section, "Findnext1", QStringLiteral("Find &next"), QKeySequence(Qt::Key_F3), &MainWindow::findNext);
    renameAction_ = add(section, "Changeinfo1", QStringLiteral("&Change info"), QKeySequence(Qt::CTRL | Qt::Key_I),
                        &MainWindow::renameSection);
    saveAction_ = add(section, "Savechanged1", QStringLiteral("&Save changed"), QKeySequence(Qt::CTRL | Qt::Key_S),
                      &MainWindow::saveChanges);
    saveAction_->setEnabled(false);

    QAction* about = menuBar()->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("AboutItem"));
    wire(about, &QAction::triggered, &MainWindow::openAbout);
    QAction* exit = menuBar()->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("ExitItem"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

template <typename Sender, typename Signal>
void MainWindow::wire(Sender* sender, Signal signal, void (MainWindow::*command)())
{
    connect(sender, signal, this, [this, command] { guarded([this, command] { (this->*command)(); }); });
}

// ---------------------------------------------------------------- wiring

void MainWindow::connectParts()
{
    wire(pages_, &QTabWidget::currentChanged, &MainWindow::showSection);
    connect(normalLibrary_, &LibraryPanel::nameRowChosen, this,
            [this](int row) { guarded([&] { followNormalChoice(row, true); }); });
    connect(normalLibrary_, &LibraryPanel::fileRowChosen, this,
            [this](int row) { guarded([&] { followNormalChoice(row, false); }); });
    wire(normalLibrary_, &LibraryPanel::nameDoubleClicked, &MainWindow::renameSection);
    for (auto chosen : {&LibraryPanel::nameRowChosen, &LibraryPanel::fileRowChosen})
        connect(originalLibrary_, chosen, this, [this](int row) { guarded([&] { followOriginalChoice(row); }); });
    connect(thicknessEdit_, &ThicknessSpinEdit::changed, this, [this] {
        guarded([this] {
            if (thickness() != 0)
                showSection();
        });
    });
    wire(saveToNormalButton_, &QPushButton::clicked, &MainWindow::saveToNormal);
    wire(pointGrid_, &PointGridView::enterPressed, &MainWindow::beginCellEdit);
    wire(pointGrid_, &PointGridView::cellDoubleClicked, &MainWindow::beginCellEdit);
    connect(cellEditor_, &CellEditor::notANumber, this,
            [this] { prompts_->showDataError(this, QStringLiteral("Error in data.")); });
    connect(cellEditor_, &CellEditor::finished, this,
            [this](CellEditor::Outcome outcome) { guarded([&] { cellEditFinished(outcome); }); });
    connect(&section_, &Section::modifiedChanged, this, &MainWindow::updateCommandStates);
}

// The window's place, the active tab and the thickness come back from the
// settings, and go back there when the window closes.
void MainWindow::restoreSettings()
{
    formStorage_ = std::make_unique<FormStorage>(this, QStringLiteral("Main"), QSize(640, 450));
    formStorage_->setReporter([this](const QString& message) {
        prompts_->showDefaultError(this, defaultErrorText(message));
    });
    formStorage_->addActivePage(pages_, QStringLiteral("PageControl1.ActivePage"));
    formStorage_->addSpinValue(thicknessEdit_, QStringLiteral("RxSpinEdit1.Value"));
}

// A settings file that cannot be read or parsed is not used; the user is told
// once, at start-up, and the program goes on with the default settings.
void MainWindow::reportUnreadableSettings()
{
    const SettingsStore store;
    if (store.readFailed())
        prompts_->showDefaultError(
            this, QStringLiteral("The settings file \"%1\" could not be read; the default settings are used.")
                      .arg(QDir::toNativeSeparators(store.path())));
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous() && !shown_)
        guarded([this] {
            showSection();
            shown_ = true;
        });
}

// A resize shows the section again at the new size; unsaved changes are
// redrawn from the tables instead of being read over from the file.
void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!shown_)
        return;
    guarded([this] {
        if (section_.isModified())
            redrawOutline();
        else
            showSection();
    });
}

// ---------------------------------------------------------------- libraries

void MainWindow::scanFolders()
{
    QCoreApplication::processEvents();
    normalLibrary_->scan(LibraryPanel::Pacing::KeepResponsive);
    originalLibrary_->scan(LibraryPanel::Pacing::KeepResponsive);
}

void MainWindow::followNormalChoice(int row, bool askOnlyWhenModified)
{
    if (!leaveNormalSection(askOnlyWhenModified))
        return;
    normalLibrary_->select(row);
    showSection();
}

void MainWindow::followOriginalChoice(int row)
{
    originalLibrary_->select(row);
    showSection();
}

// Before a click in a Normal list leaves unsaved changes: ask, then save or
// restore the saved name. A save that fails is reported and the click is
// undone, so the section with its changes stays on show.
bool MainWindow::leaveNormalSection(bool askOnlyWhenModified)
{
    switch (section_.guardStep(askOnlyWhenModified)) {
    case Section::GuardStep::Proceed:
        return true;
    case Section::GuardStep::RestoreName:
        restoreSavedName();
        return true;
    case Section::GuardStep::AskToSave:
        break;
    }
    if (!prompts_->confirmSave(this)) {
        restoreSavedName();
        return true;
    }
    try {
        saveChanges();
    } catch (const std::exception& error) {
        showError(error);
        normalLibrary_->select(section_.entry());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- showing

void MainWindow::showSection()
{
    updateCommandStates();
    if (onOriginalTab())
        showOriginalSection();
    else
        showNormalSection();
}

void MainWindow::showNormalSection()
{
    loadSection(*normalLibrary_, false);
}

void MainWindow::showOriginalSection()
{
    loadSection(*originalLibrary_, true);
}

// Reads the section selected in the library's lists into the tables while
// drawing its outline on a new plot image; an error on the way is shown as
// "Error in data file." and the load ends with what it got so far.
void MainWindow::loadSection(LibraryPanel& library, bool scaled)
{
    showCaption(false);
    BusyCursor cursor;
    try {
        const SettingsStore store;
        plot_->renewImage();
        plot_->drawBackground(store);
        tables_->clearTables();
        section_.beginLoad();
        if (library.found()) {
            PlotImageWidget& image = *plot_->image();
            PlotCanvas canvas(image);
            OutlineTracer outline(canvas.painter(), image.width(), image.height(), store);
            // The thickness cannot change while a load runs, so it is read once.
            section_.load(library.folder() + library.currentFile(), library.currentRow(), scaled,
                          scaled ? thickness() : 0, *tables_, outline);
        }
        showCaption(section_.hasName());
    } catch (const std::exception&) {
        showCaption(section_.hasName());
        prompts_->showDataError(this, QStringLiteral("Error in data file."));
    }
    cursor.restore();
    tables_->finishTables();
    if (plot_->image())
        plot_->image()->update();
}

void MainWindow::redrawOutline()
{
    BusyCursor cursor;
    plot_->redraw(*tables_);
}

void MainWindow::showCaption(bool withName)
{
    setWindowTitle(withName ? AppTitle + QStringLiteral(" : ") + section_.name() : AppTitle);
}

// ---------------------------------------------------------------- editing and saving

void MainWindow::beginCellEdit()
{
    if (!onOriginalTab())
        cellEditor_->begin();
}

void MainWindow::cellEditFinished(CellEditor::Outcome outcome)
{
    if (outcome == CellEditor::Outcome::Cancelled)
        return;
    if (outcome == CellEditor::Outcome::Stored)
        section_.setModified(true);
    redrawOutline();
}

void MainWindow::renameSection()
{
    if (onOriginalTab())
        return;
    const std::optional<QString> name = prompts_->askFoilName(this, section_.name());
    if (!name)
        return;
    section_.rename(*name);
    showCaption(true);
    normalLibrary_->setName(normalLibrary_->currentRow(), *name);
    section_.setModified(true);
}

void MainWindow::restoreSavedName()
{
    const int entry = section_.entry();
    if (entry >= 0 && entry < normalLibrary_->count())
        normalLibrary_->setName(entry, section_.savedName());
    section_.restoreSavedName();
    showCaption(true);
}

// Writes the Normal section on show, as the visible table holds it, over its
// file. A failure leaves the changes marked unsaved.
void MainWindow::saveChanges()
{
    if (onOriginalTab())
        return;
    section_.save(normalLibrary_->folder() + normalLibrary_->file(section_.entry()), *tables_);
}

// Writes the Original section as shown into the Normal library under a name
// built from its file name and the thickness, then lists the Normal library again.
void MainWindow::saveToNormal()
{
    const std::optional<QString> name = prompts_->askFoilName(this, section_.name());
    if (!name)
        return;
    const QString originalFile = originalLibrary_->currentFile();
    if (!exportThicknessAccepted(thickness())) {
        prompts_->showNotice(this, QStringLiteral("The relative thickness must be above 0."));
        return;
    }
    exportToNormal(normalLibrary_->folder(), originalFile, thicknessEdit_->text(), *name, section_.nameBytes(),
                   *tables_);
    normalLibrary_->scan(LibraryPanel::Pacing::Straight);
}

// ---------------------------------------------------------------- search

void MainWindow::openFind()
{
    if (!findDialog_)
        findDialog_ = new FindDialog(this);
    if (findDialog_->ask(findRequest_))
        searchFrom(true);
}

void MainWindow::find(const TFindRec& request)
{
    findRequest_ = request;
    searchFrom(true);
}

void MainWindow::findNext()
{
    searchFrom(false);
}

void MainWindow::searchFrom(bool fromFirst)
{
    LibraryPanel& library = activeLibrary();
    if (library.selectMatch(findRequest_, fromFirst))
        loadSection(library, &library == originalLibrary_);
}

// ---------------------------------------------------------------- other commands

void MainWindow::print()
{
    printSheetOrOfferPdf(this, *tables_, section_.name());
}

void MainWindow::openOptions()
{
    if (!optionsDialog_)
        optionsDialog_ = new OptionsDialog(this);
    optionsDialog_->editSettings();
    showSection();
}

void MainWindow::openAbout()
{
    AboutDialog about(this);
    about.exec();
}

// ---------------------------------------------------------------- state

bool MainWindow::onOriginalTab() const
{
    return pages_->currentIndex() == 1;
}

LibraryPanel& MainWindow::activeLibrary() const
{
    return onOriginalTab() ? *originalLibrary_ : *normalLibrary_;
}

long double MainWindow::thickness() const
{
    return thicknessEdit_->value();
}

// Renaming and saving act on the Normal section on show only, so they are
// unavailable while the Original tab is active.
void MainWindow::updateCommandStates()
{
    saveAction_->setEnabled(section_.isModified() && !onOriginalTab());
    renameAction_->setEnabled(!onOriginalTab());
}
