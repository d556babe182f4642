#include "mainwindow.h"

#include "about/ui/aboutdialog.h"
#include "app/apptexts.h"
#include "app/busycursor.h"
#include "app/choicecommands.h"
#include "app/shapecommands.h"
#include "app/librarybrowser.h"
#include "app/mainlayout.h"
#include "app/outputcommands.h"
#include "app/polarcommands.h"
#include "app/dialogprompts.h"
#include "app/sectionintake.h"
#include "geometry/ui/detailsstatus.h"
#include "library/sectionfile.h"
#include "library/ui/librarypanel.h"
#include "settings/appearance.h"
#include "settings/settingsstore.h"
#include "settings/ui/formstorage.h"
#include "settings/ui/optionsdialog.h"
#include "view/pointtables.h"
#include "view/ui/panels.h"
#include "view/ui/plotpanel.h"
#include "view/ui/pointgridview.h"
#include "view/ui/thicknessspinedit.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QTabWidget>

MainWindow::MainWindow(const NativePath& programDir, std::unique_ptr<Prompts> prompts)
    : programDir_(programDir),
      prompts_(prompts ? std::move(prompts) : std::make_unique<DialogPrompts>(this)),
      session_(new SectionSession(*prompts_))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(appTitle);
    resize(640, 450);
    move(0, 0);
    ui_ = buildMainLayout(*this, programDir_, session_->tables());
    browser_ = new LibraryBrowser(ui_, *session_, this);
    menu_ = buildMainMenu(*menuBar());
    output_ = new OutputCommands(this, *session_, *browser_, *ui_.thicknessEdit,
                                 {menu_.printTemplate, menu_.exportOutline, menu_.ribSet});
    choice_ = new ChoiceCommands(this, *session_, *browser_, *ui_.thicknessEdit, *statusBar());
    shape_ = new ShapeCommands(this, *session_, *browser_);
    new PolarCommands(this, *session_, *browser_, *choice_, {menu_.polars, menu_.analyseLibrary});
    wireMenu();
    connectLibraries();
    connectEditing();
    connectSession();
    session_->setParent(this);   // the last child: deleted after the views that show its tables
    reportUnreadableSettings();
    // A settings problem must not hide both libraries: it is reported and the
    // folders are scanned all the same.
    guarded([] {
        SettingsStore store;
        seedAppearanceDefaults(store);
    });
    browser_->scanFolders();
    browser_->watchFolders();
    restoreSettings();
}

MainWindow::~MainWindow() = default;

void MainWindow::setPrompts(std::unique_ptr<Prompts> prompts)
{
    prompts_ = std::move(prompts);
    session_->setPrompts(*prompts_);
}

PointTables& MainWindow::tables()
{
    return session_->tables();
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
    showFailure(*prompts_, error);
}

// A command of the window or of one of its parts, run guarded on a signal.
template <typename Sender, typename Signal, typename Target>
void MainWindow::wire(Sender* sender, Signal signal, Target* target, void (Target::*command)())
{
    connect(sender, signal, this, [this, target, command] { guarded([=] { (target->*command)(); }); });
}

template <typename Sender, typename Signal>
void MainWindow::wire(Sender* sender, Signal signal, void (MainWindow::*command)())
{
    wire(sender, signal, this, command);
}

// ---------------------------------------------------------------- wiring

void MainWindow::wireMenu()
{
    wire(menu_.addSections, &QAction::triggered, &MainWindow::addSectionsFromDialog);
    wire(menu_.options, &QAction::triggered, &MainWindow::openOptions);
    wire(menu_.print, &QAction::triggered, &MainWindow::print);
    wire(menu_.printTemplate, &QAction::triggered, output_, &OutputCommands::printTemplate);
    wire(menu_.exportOutline, &QAction::triggered, output_, &OutputCommands::exportOutline);
    connect(menu_.fileMenu, &QMenu::aboutToShow, output_, &OutputCommands::updateStates);
    wire(menu_.find, &QAction::triggered, browser_, &LibraryBrowser::openFind);
    wire(menu_.findNext, &QAction::triggered, browser_, &LibraryBrowser::findNext);
    wire(menu_.rename, &QAction::triggered, &MainWindow::renameSection);
    wire(menu_.save, &QAction::triggered, &MainWindow::saveChanges);
    wire(menu_.undo, &QAction::triggered, &MainWindow::undo);
    wire(menu_.redo, &QAction::triggered, &MainWindow::redo);
    wire(menu_.addToCompare, &QAction::triggered, choice_, &ChoiceCommands::addSelected);
    wire(menu_.compare, &QAction::triggered, choice_, &ChoiceCommands::openCompare);
    wire(menu_.findByFigures, &QAction::triggered, choice_, &ChoiceCommands::openFinder);
    wire(menu_.modify, &QAction::triggered, shape_, &ShapeCommands::open);
    connect(choice_, &ChoiceCommands::showWanted, this,
            [this](Library library, const QByteArray& file) { guarded([&] { browser_->showEntry(library, file); }); });
    for (LibraryPanel* library : {ui_.normalLibrary, ui_.originalLibrary})
        library->addListAction(menu_.addToCompare);
    wire(menu_.about, &QAction::triggered, &MainWindow::openAbout);
    connect(menu_.exit, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::connectLibraries()
{
    // Before the first show the tab and the thickness are only being restored:
    // the show itself loads the section, once.
    connect(ui_.pages, &QTabWidget::currentChanged, this, [this] {
        if (shown_)
            guarded([this] { showSection(); });
    });
    connect(ui_.normalLibrary, &LibraryPanel::nameRowChosen, this,
            [this](int row) { guarded([&] { browser_->followNormalChoice(row, LeaveBy::NameList); }); });
    connect(ui_.normalLibrary, &LibraryPanel::fileRowChosen, this,
            [this](int row) { guarded([&] { browser_->followNormalChoice(row, LeaveBy::FileList); }); });
    wire(ui_.normalLibrary, &LibraryPanel::nameDoubleClicked, &MainWindow::renameSection);
    for (auto chosen : {&LibraryPanel::nameRowChosen, &LibraryPanel::fileRowChosen})
        connect(ui_.originalLibrary, chosen, this, [this](int row) { guarded([&] { browser_->followOriginalChoice(row); }); });
    connect(ui_.thicknessEdit, &ThicknessSpinEdit::changed, this, [this] {
        guarded([this] {
            if (shown_ && thickness() != 0)
                showSection();
        });
    });
    wire(ui_.thicknessEdit, &ThicknessSpinEdit::changed, choice_, &ChoiceCommands::thicknessChanged);
    wire(ui_.saveToNormalButton, &QPushButton::clicked, &MainWindow::saveToNormal);
    connect(new FileDropTarget(this), &FileDropTarget::dropped, this,
            [this](const QStringList& paths) { guarded([&] { addSections(paths); }); });
}

void MainWindow::connectEditing()
{
    wire(ui_.pointGrid, &PointGridView::enterPressed, &MainWindow::beginCellEdit);
    wire(ui_.pointGrid, &PointGridView::cellDoubleClicked, &MainWindow::beginCellEdit);
    connect(ui_.cellEditor, &CellEditor::notANumber, this,
            [this] { prompts_->showDataError(AppTexts::tr("Error in data.")); });
    connect(ui_.cellEditor, &CellEditor::finished, this,
            [this](CellEditor::Outcome outcome) { guarded([&] { cellEditFinished(outcome); }); });
}

// A failure in a part that follows the session is shown here and goes no
// further: it must not reach back into the session or its undo history.
void MainWindow::connectSession()
{
    connect(session_, &SectionSession::captionChanged, this, &MainWindow::showCaption);
    connect(session_, &SectionSession::nameChanged, this,
            [this](const QString& name) { guarded([&] { browser_->showNameInList(name); }); });
    connect(session_, &SectionSession::modifiedChanged, this, &MainWindow::updateCommandStates);
    wire(session_, &SectionSession::pointsChanged, &MainWindow::redrawOutline);
    connect(session_, &SectionSession::figuresChanged, this,
            [this] { guarded([this] { ui_.details->showFor(session_->tables()); }); });
    wire(session_, &SectionSession::figuresChanged, choice_, &ChoiceCommands::sectionChanged);
    wire(session_, &SectionSession::figuresChanged, shape_, &ShapeCommands::sectionChanged);
    connect(session_, &SectionSession::canUndoChanged, menu_.undo, &QAction::setEnabled);
    connect(session_, &SectionSession::canRedoChanged, menu_.redo, &QAction::setEnabled);
    // A library is listed again after a save into it, and when another
    // program has changed its folder.
    const auto relistLibrary = [this](Library library) {
        guarded([&] {
            browser_->relist(browser_->panelOf(library));
            choice_->libraryChanged();
            shape_->libraryChanged();
        });
    };
    connect(session_, &SectionSession::libraryWritten, this, relistLibrary);
    connect(browser_, &LibraryBrowser::folderChanged, this, relistLibrary);
    connect(browser_, &LibraryBrowser::showSectionWanted, this, &MainWindow::showSection);
}

// The window's place, the active tab and the thickness come back from the
// settings, and go back there when the window closes.
void MainWindow::restoreSettings()
{
    formStorage_ = std::make_unique<FormStorage>(this, QStringLiteral("Main"), QSize(640, 450));
    formStorage_->setReporter([this](const QString& message) { prompts_->showDefaultError(defaultErrorText(message)); });
    formStorage_->addActivePage(ui_.pages, QStringLiteral("PageControl1.ActivePage"));
    formStorage_->addSpinValue(ui_.thicknessEdit, QStringLiteral("RxSpinEdit1.Value"));
}

// A settings file that cannot be read or parsed is not used; the user is told
// once, at start-up, and the program goes on with the default settings.
void MainWindow::reportUnreadableSettings()
{
    const SettingsStore store;
    if (store.readFailed())
        prompts_->showDefaultError(
            AppTexts::tr("The settings file \"%1\" could not be read; the default settings are used.")
                .arg(QDir::toNativeSeparators(store.path())));
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous() && !shown_)
        guarded([this] {
            showSection();
            shown_ = true;
            choice_->startMeasuringSoon();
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
        if (session_->isModified() || session_->hasUndoSteps() || (formStorage_ && formStorage_->isPlacingWindow()))
            redrawOutline();
        else
            showSection();
    });
}

// ---------------------------------------------------------------- showing

void MainWindow::scanFolders()
{
    browser_->scanFolders();
}

void MainWindow::showSection()
{
    endPendingEdit();
    updateCommandStates();
    browser_->loadSelected(browser_->activeLibrary());
}

void MainWindow::redrawOutline()
{
    BusyCursor cursor;
    ui_.plot->redraw(session_->tables());
}

void MainWindow::showCaption()
{
    setWindowTitle(session_->hasName() ? appTitle + QStringLiteral(" : ") + session_->displayName() : appTitle);
}

// ---------------------------------------------------------------- editing and saving

void MainWindow::beginCellEdit()
{
    if (browser_->onOriginalTab())
        return;
    session_->cellEditBegins(ui_.pointGrid->currentRow());
    ui_.cellEditor->begin();
}

void MainWindow::cellEditFinished(CellEditor::Outcome outcome)
{
    if (outcome != CellEditor::Outcome::Cancelled)
        session_->cellEditEnded(outcome == CellEditor::Outcome::Stored);
}

void MainWindow::renameSection()
{
    if (browser_->onOriginalTab())
        return;
    endPendingEdit();
    session_->rename();
}

void MainWindow::saveChanges()
{
    if (browser_->onOriginalTab())
        return;
    endPendingEdit();
    session_->save();
}

// The Normal library is listed afresh after an export into it.
void MainWindow::saveToNormal()
{
    endPendingEdit();
    if (session_->saveToNormal(ui_.normalLibrary->folder(), ui_.thicknessEdit->text(), thickness()))
        ui_.normalLibrary->scan(LibraryPanel::Pacing::Straight);
}

// An open cell editor commits first, so its value is a step of its own.
void MainWindow::undo()
{
    if (ui_.cellEditor->isOpen())
        ui_.pointGrid->setFocus(Qt::OtherFocusReason);
    session_->undo();
}

void MainWindow::redo()
{
    if (ui_.cellEditor->isOpen())
        ui_.pointGrid->setFocus(Qt::OtherFocusReason);
    session_->redo();
}

// ---------------------------------------------------------------- sections from outside

void MainWindow::addSectionsFromDialog()
{
    const QStringList files = prompts_->askSectionFiles();
    if (!files.isEmpty())
        addSections(files);
}

void MainWindow::addSections(const QStringList& files)
{
    browser_->addSections(files);
}

void MainWindow::find(const FindRequest& request)
{
    browser_->find(request);
}

// ---------------------------------------------------------------- other commands

void MainWindow::print()
{
    endPendingEdit();
    output_->print();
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

long double MainWindow::thickness() const
{
    return ui_.thicknessEdit->value();
}

void MainWindow::endPendingEdit()
{
    browser_->endPendingEdit();
}

// Renaming and saving act on the Normal section on show only, so they are
// unavailable while the Original tab is active.
void MainWindow::updateCommandStates()
{
    menu_.save->setEnabled(session_->isModified() && !browser_->onOriginalTab());
    menu_.rename->setEnabled(!browser_->onOriginalTab());
}
