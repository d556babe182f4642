#include "mainwindow.h"

#include "about/ui/aboutdialog.h"
#include "app/busycursor.h"
#include "geometry/ui/detailsstatus.h"
#include "app/sectionintake.h"
#include "edit/exporttonormal.h"
#include "edit/sectionhistory.h"
#include "edit/shownpoints.h"
#include "import/ui/importflow.h"
#include "library/sectionfile.h"
#include "library/ui/finddialog.h"
#include "library/ui/folderwatcher.h"
#include "library/ui/librarypanel.h"
#include "output/ui/outlineexport.h"
#include "output/ui/templatedialog.h"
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
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>

#include <sys/stat.h>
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
    : MainWindow(NativePath::fromText(programDir), std::move(prompts))
{
}

MainWindow::MainWindow(const NativePath& programDir, std::unique_ptr<Prompts> prompts)
    : programDir_(programDir),
      prompts_(prompts ? std::move(prompts) : std::make_unique<DialogPrompts>()),
      tables_(std::make_unique<PointTables>()),
      history_(std::make_unique<SectionHistory>(section_, *tables_))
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
    watchFolders();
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
    // The status bar lies below the designed area, which keeps its minimum size.
    details_ = new DetailsStatus;
    statusBar()->addWidget(details_, 1);
    setMinimumSize(640, 450 + statusBar()->sizeHint().height());
}

QWidget* MainWindow::buildNormalTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet1"));
    normalLibrary_ = new LibraryPanel(programDir_.child("Data"), QStringLiteral(".dat"),
                                      listNames("Panel2", "Panel7", "Label1", "ListBox1"),
                                      listNames("Panel6", "Panel8", "Label2", "ListBox2"), tab);
    normalLibrary_->startReading(); // while the rest of the window is built
    fillLayout(tab)->addWidget(normalLibrary_);
    return tab;
}

QWidget* MainWindow::buildOriginalTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabSheet2"));
    originalLibrary_ = new LibraryPanel(programDir_.child("Original"), QStringLiteral(".epr"),
                                        listNames("Panel9", "Panel10", "Label3", "ListBox3"),
                                        listNames("Panel11", "Panel12", "Label4", "ListBox4"), tab);
    originalLibrary_->startReading();

    auto* thicknessRow = makePanel(QStringLiteral("Panel13"), tab, QFrame::Raised);
    thicknessRow->setFixedHeight(27);
    QLabel* caption = makeHeading(QStringLiteral("Label5"), QStringLiteral("Relative thickness (%)"), thicknessRow);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setGeometry(2, 2, 201, 20);
    fitTextToWidth(caption);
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
    // The panel's own frame keeps the one-pixel bevel free; the grid fills the rest.
    fillLayout(pointPanel_)->addWidget(pointGrid_);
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
    add(library, "Addsections1", QStringLiteral("&Add sections…"), QKeySequence(Qt::CTRL | Qt::Key_O),
        &MainWindow::addSectionsFromDialog);
    library->addSeparator();
    add(library, "Options1", QStringLiteral("&Options"), {}, &MainWindow::openOptions);
    library->addSeparator()->setObjectName(QStringLiteral("N1"));
    add(library, "Printsetup1", QStringLiteral("Print &setup"), {}, nullptr)->setEnabled(false);
    add(library, "Print2", QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P), &MainWindow::print);
    templateAction_ = add(library, "Printtemplate1", QStringLiteral("Print &template…"), {},
                          &MainWindow::printTemplate);
    outlineAction_ = add(library, "Exportoutline1", QStringLiteral("E&xport outline…"), {},
                         &MainWindow::exportSectionOutline);
    connect(library, &QMenu::aboutToShow, this, &MainWindow::updateOutputCommands);

    QMenu* section = menuBar()->addMenu(QStringLiteral("&Informatoin"));
    section->setObjectName(QStringLiteral("Change1"));
    add(section, "Find1", QStringLiteral("&Find"), QKeySequence(Qt::CTRL | Qt::Key_F), &MainWindow::openFind);
    add(section, "Findnext1", QStringLiteral("Find &next"), QKeySequence(Qt::Key_F3), &MainWindow::findNext);
    renameAction_ = add(section, "Changeinfo1", QStringLiteral("&Change info"), QKeySequence(Qt::CTRL | Qt::Key_I),
                        &MainWindow::renameSection);
    saveAction_ = add(section, "Savechanged1", QStringLiteral("&Save changed"), QKeySequence(Qt::CTRL | Qt::Key_S),
                      &MainWindow::saveChanges);
    saveAction_->setEnabled(false);
    undoAction_ = add(section, "Undo1", QStringLiteral("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), &MainWindow::undo);
    redoAction_ = add(section, "Redo1", QStringLiteral("&Redo"), {}, &MainWindow::redo);
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    undoAction_->setEnabled(false);
    redoAction_->setEnabled(false);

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
    // Before the first show the tab and the thickness are only being restored:
    // the show itself loads the section, once.
    connect(pages_, &QTabWidget::currentChanged, this, [this] {
        if (shown_)
            guarded([this] { showSection(); });
    });
    connect(normalLibrary_, &LibraryPanel::nameRowChosen, this,
            [this](int row) { guarded([&] { followNormalChoice(row, true); }); });
    connect(normalLibrary_, &LibraryPanel::fileRowChosen, this,
            [this](int row) { guarded([&] { followNormalChoice(row, false); }); });
    wire(normalLibrary_, &LibraryPanel::nameDoubleClicked, &MainWindow::renameSection);
    for (auto chosen : {&LibraryPanel::nameRowChosen, &LibraryPanel::fileRowChosen})
        connect(originalLibrary_, chosen, this, [this](int row) { guarded([&] { followOriginalChoice(row); }); });
    connect(thicknessEdit_, &ThicknessSpinEdit::changed, this, [this] {
        guarded([this] {
            if (shown_ && thickness() != 0)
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
    connect(new FileDropTarget(this), &FileDropTarget::dropped, this,
            [this](const QStringList& paths) { guarded([&] { addSections(paths); }); });
    connect(history_.get(), &SectionHistory::canUndoChanged, undoAction_, &QAction::setEnabled);
    connect(history_.get(), &SectionHistory::canRedoChanged, redoAction_, &QAction::setEnabled);
    connect(history_.get(), &SectionHistory::pointsChanged, this, [this] {
        guarded([this] {
            redrawOutline();
            details_->showFor(*tables_);
        });
    });
    connect(history_.get(), &SectionHistory::nameChanged, this, [this](const QString& name) {
        guarded([&] {
            const int entry = section_.entry();   // none when its file vanished
            if (entry >= 0 && entry < normalLibrary_->count())
                normalLibrary_->setName(entry, name);
            showCaption(true);
        });
    });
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

// A resize shows the section again at the new size; unsaved changes (and
// an undo history) are redrawn from the tables instead of being read over
// from the file. So is the section just loaded by the first show when the
// window's placement then makes room for its frame: it is not read a second time.
void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!shown_)
        return;
    guarded([this] {
        endPendingEdit();
        if (section_.isModified() || history_->hasSteps() || (formStorage_ && formStorage_->isPlacingWindow()))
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
    endPendingEdit();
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
        reselectSectionOnShow();
        return false;
    }
    if (section_.isModified()) { // the save was declined: stay
        reselectSectionOnShow();
        return false;
    }
    if (section_.isModified()) {   // the user chose not to write it after all
        normalLibrary_->select(section_.entry());
        return false;
    }
    return true;
}

// Both lists back on the entry on show. The clicked list may still be in the
// middle of its click (it moves its selection after reporting the new row),
// so the lists are set again once the click has been handled.
void MainWindow::reselectSectionOnShow()
{
    normalLibrary_->select(section_.entry());
    QMetaObject::invokeMethod(
        this, [this] { normalLibrary_->select(section_.entry()); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- showing

void MainWindow::showSection()
{
    endPendingEdit();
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
    endPendingEdit();
    showCaption(false);
    BusyCursor cursor;
    try {
        const SettingsStore store;
        plot_->renewImage();
        plot_->drawBackground(store);
        tables_->clearTables();
        section_.beginLoad();
        history_->clear();
        if (library.found() && library.currentRow() >= 0) {
            PlotImageWidget& image = *plot_->image();
            PlotCanvas canvas(image);
            OutlineTracer outline(canvas.painter(), image.width(), image.height(), store);
            // The thickness cannot change while a load runs, so it is read once.
            section_.load(library.filePath(library.currentRow()), library.currentRow(), scaled,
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
    details_->showFor(*tables_);
}

void MainWindow::redrawOutline()
{
    BusyCursor cursor;
    plot_->redraw(*tables_);
}

void MainWindow::showCaption(bool withName)
{
    setWindowTitle(withName ? AppTitle + QStringLiteral(" : ") + section_.displayName() : AppTitle);
}

// ---------------------------------------------------------------- editing and saving

void MainWindow::beginCellEdit()
{
    if (onOriginalTab())
        return;
    history_->cellEditBegins(pointGrid_->currentRow());
    cellEditor_->begin();
}

// A value still being typed belongs to the cell and section it was opened
// on: it is stored there (and marks that section changed) before anything
// else is loaded, redrawn or saved.
void MainWindow::endPendingEdit()
{
    if (cellEditor_->isOpen())
        cellEditor_->commit();
}

void MainWindow::cellEditFinished(CellEditor::Outcome outcome)
{
    if (outcome == CellEditor::Outcome::Cancelled)
        return;
    if (outcome == CellEditor::Outcome::Stored)
        history_->cellEditCommitted();
    redrawOutline();
    details_->showFor(*tables_);
}

void MainWindow::renameSection()
{
    if (onOriginalTab())
        return;
    endPendingEdit();
    const std::optional<QString> answer = prompts_->askFoilName(this, section_.name());
    if (!answer)
        return;
    const QString before = section_.name();
    section_.rename(storableSectionName(*answer));
    showCaption(true);
    normalLibrary_->setName(normalLibrary_->currentRow(), section_.displayName());
    history_->renamed(before);
}

void MainWindow::restoreSavedName()
{
    const int entry = section_.entry();
    if (entry >= 0 && entry < normalLibrary_->count())
        normalLibrary_->setName(entry, boundedDisplayText(section_.savedName()));
    section_.restoreSavedName();
    showCaption(true);
}

// Writes the Normal section on show, as the visible table holds it, over its
// file. A failure leaves the changes marked unsaved.
void MainWindow::saveChanges()
{
    if (onOriginalTab())
        return;
    endPendingEdit();
    if (!incompleteSaveAgreed())
        return;
    if (fileOnShowVanished())
        return saveUnderVanishedName();
    section_.save(normalLibrary_->folder(), normalLibrary_->fileBytes(section_.entry()), *tables_);
    history_->markSaved();
}

// A section whose file could not be read to its end holds only the points
// before the error: writing it replaces the whole file, so the user is asked
// first (and No, the default, writes nothing).
bool MainWindow::incompleteSaveAgreed()
{
    return section_.isWhole() || prompts_->confirmSaveIncomplete(this);
}

// Writes the Original section as shown into the Normal library under a name
// built from its file name and the thickness, then lists the Normal library again.
void MainWindow::saveToNormal()
{
    endPendingEdit();
    // A thickness of 0 is refused before the user is asked for a name.
    if (!exportThicknessAccepted(thickness())) {
        prompts_->showNotice(this, QStringLiteral("The relative thickness must be above 0."));
        return;
    }
    const std::optional<QString> name = prompts_->askFoilName(this, section_.name());
    if (!name)
        return;
    const QByteArray originalFile = originalLibrary_->fileBytes(originalLibrary_->currentRow());
    if (!incompleteSaveAgreed())
        return;
    exportToNormal(normalLibrary_->folder(), originalFile, thicknessEdit_->text(), storableSectionName(*name),
                   section_.nameBytes(), *tables_);
    normalLibrary_->scan(LibraryPanel::Pacing::Straight);
}

// An open cell editor commits first, so its value is a step of its own.
void MainWindow::undo()
{
    if (cellEditor_->isOpen())
        pointGrid_->setFocus(Qt::OtherFocusReason);
    history_->undo();
}

void MainWindow::redo()
{
    if (cellEditor_->isOpen())
        pointGrid_->setFocus(Qt::OtherFocusReason);
    history_->redo();
}

// ---------------------------------------------------------------- sections from outside

void MainWindow::addSectionsFromDialog()
{
    const QStringList files = askSectionFiles(this);
    if (!files.isEmpty())
        addSections(files);
}

void MainWindow::addSections(const QStringList& files)
{
    const QString first = importSections(this, files, normalLibrary_->folder().text());
    relistLibrary(*normalLibrary_);
    if (!first.isEmpty())
        showAddedSection(first);
}

// The unsaved-changes guard runs first; the added section is then shown on
// the Normal tab.
void MainWindow::showAddedSection(const QString& file)
{
    const int row = normalLibrary_->rowOfFile(QFile::encodeName(file));
    if (row < 0 || !leaveNormalSection(true))
        return;
    normalLibrary_->select(row);
    if (onOriginalTab())
        pages_->setCurrentIndex(0);   // the tab change shows it
    else
        showSection();
}

// Files added, removed or renamed by other programs show in the lists: each
// folder's panel is listed again when its folder has settled.
void MainWindow::watchFolders()
{
    normalWatcher_ = new FolderWatcher(normalLibrary_->folder(), FolderWatcher::DefaultSettleMs,
                                       FolderWatcher::DefaultLongestWaitMs, this);
    originalWatcher_ = new FolderWatcher(originalLibrary_->folder(), FolderWatcher::DefaultSettleMs,
                                         FolderWatcher::DefaultLongestWaitMs, this);
    connect(normalWatcher_, &FolderWatcher::changed, this,
            [this] { guarded([this] { relistLibrary(*normalLibrary_); }); });
    connect(originalWatcher_, &FolderWatcher::changed, this,
            [this] { guarded([this] { relistLibrary(*originalLibrary_); }); });
}

// Lists a library again. The section on show keeps its entry, found by its
// file name. When its file is gone, a section with unsaved changes stays on
// show with no entry selected (the next save asks); one without is replaced
// by the first entry, as after a scan. Unsaved renames stay in the names list.
void MainWindow::relistLibrary(LibraryPanel& library)
{
    const bool showsFromIt = &library == &activeLibrary() && section_.hasName();
    const QByteArray keep = showsFromIt                 ? section_.fileName()
                            : library.currentRow() >= 0 ? library.fileBytes(library.currentRow())
                                                        : QByteArray();
    const int row = library.relist(keep);
    if (!showsFromIt)
        return;
    if (row >= 0) {
        section_.setEntry(row);
        if (section_.isModified() && &library == normalLibrary_)
            library.setName(row, section_.name());
    } else if (section_.isModified()) {
        section_.setEntry(-1);
        library.select(-1);
    } else {
        showSection();
    }
}

bool MainWindow::fileOnShowVanished() const
{
    if (!section_.hasName() || section_.fileName().isEmpty())
        return false;
    struct stat file {};
    return ::lstat(normalLibrary_->folder().child(section_.fileName()).bytes().constData(), &file) != 0;
}

// The file of the Normal section on show was removed or renamed by another
// program: the user decides whether it is written again under its name.
void MainWindow::saveUnderVanishedName()
{
    const QString question =
        QStringLiteral("The file \"%1\" is no longer in the library. Save the section under that name again?")
            .arg(decodeFileName(section_.fileName()));
    if (!prompts_->confirm(this, question))
        return;
    section_.save(normalLibrary_->folder(), section_.fileName(), *tables_);
    history_->markSaved();
    relistLibrary(*normalLibrary_);
}

// ---------------------------------------------------------------- search

void MainWindow::openFind()
{
    if (!findDialog_)
        findDialog_ = new FindDialog(this);
    if (findDialog_->ask(findRequest_))
        searchFrom(true);
}

void MainWindow::find(const FindRequest& request)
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
    endPendingEdit();
    LibraryPanel& library = activeLibrary();
    if (library.selectMatch(findRequest_, fromFirst ? SearchStart::FromFirst : SearchStart::AfterCurrent))
        loadSection(library, &library == originalLibrary_);
}

// ---------------------------------------------------------------- other commands

void MainWindow::print()
{
    endPendingEdit();
    printSheetOrOfferPdf(this, *tables_, section_.name());
}

// The template and the outline are made from the section as shown, an
// Original section at its thickness.
void MainWindow::printTemplate()
{
    if (!sectionOnShow())
        return;
    const std::optional<double> thicknessPercent =
        onOriginalTab() ? std::optional<double>(static_cast<double>(thickness())) : std::nullopt;
    showTemplateDialog(this, section_.name(), shownSectionPoints(*tables_), thicknessPercent);
}

void MainWindow::exportSectionOutline()
{
    if (sectionOnShow())
        exportOutline(this, section_.name(), shownSectionPoints(*tables_));
}

// Given with no section on show (an empty library), the commands say so.
bool MainWindow::sectionOnShow()
{
    if (section_.hasName())
        return true;
    prompts_->showNotice(this, QStringLiteral("No section is on show."));
    return false;
}

void MainWindow::updateOutputCommands()
{
    templateAction_->setEnabled(section_.hasName());
    outlineAction_->setEnabled(section_.hasName());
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
