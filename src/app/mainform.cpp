/*
 * Builds the main window and drives it: two tabs of paired lists pick a section, which is then
 * drawn as an outline and listed in a table of points. Tab changes, list clicks and thickness
 * changes end in PageControl1Change, whose loadSection reads the file into tables_ while drawing.
 * Edits go into tables_ and set Modified; the outline is then redrawn from the tables, because
 * reading the file again would drop the edits. A load also sets FoilName, SavedFoilName, FoilIndex
 * and foilNameBytes_, on which renaming, reverting and saving rely. Handlers wired in
 * connectControls run inside guarded, which turns exceptions into messages.
 */
#include "mainform.h"

#include "about/ui/aboutform.h"
#include "app/prompts.h"
#include "edit/exportname.h"
#include "library/catalogue.h"
#include "library/errors.h"
#include "library/findmatch.h"
#include "library/sectionfile.h"
#include "library/trimmedtext.h"
#include "library/ui/findform.h"
#include "print/ui/sheetprinter.h"
#include "settings/appearance.h"
#include "settings/settingsstore.h"
#include "settings/ui/formstorage.h"
#include "settings/ui/programsetupform.h"
#include "view/plotpainter.h"
#include "view/pointtables.h"
#include "view/pointtexts.h"
#include "view/ui/plotimage.h"
#include "view/ui/pointgridview.h"
#include "view/ui/thicknessspinedit.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString AppTitle = QStringLiteral("Vendrel");

// Sets the hourglass and puts the default cursor back exactly once, at
// restore() or when it goes out of scope, whichever comes first.
class BusyCursor {
public:
    // Qt keeps override cursors on a stack, so this push needs exactly one matching pop.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { restore(); }
    // A copy would pop a second time and take away a cursor that something else had set.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
    void restore()
    {
        // After an early restore() the flag is false, so the destructor's call does nothing.
        if (active_)
            QGuiApplication::restoreOverrideCursor();
        active_ = false;
    }

private:
    bool active_ = true;
};

QFrame* makePanel(const QString& name, QWidget* parent, QFrame::Shadow bevel)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    // Plain stands for no frame at all here; the other shadows get a bevel one pixel wide.
    if (bevel == QFrame::Plain) {
        panel->setFrameStyle(QFrame::NoFrame);
    } else {
        panel->setFrameStyle(QFrame::Panel | bevel);
        panel->setLineWidth(1);
    }
    return panel;
}

QVBoxLayout* fillLayout(QWidget* owner)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QLabel* makeHeading(const QString& name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(20);
    QFont font = label->font();
    // The size is given in pixels, so the 17-pixel text keeps its fit in the 20-pixel label
    // whatever the screen's DPI.
    font.setBold(true);
    font.setPixelSize(17);
    label->setFont(font);
    return label;
}

// The list is made without a parent; makeListPanel puts it into its panel, which then owns it.
QListWidget* makeList(const QString& name)
{
    auto* list = new QListWidget;
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return list;
}

QString listIndexError(int index)
{
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

// Throws VendrelError for a row outside the list, where item() would return null. In a list of 3
// entries rows 0 to 2 are valid; the -1 that currentRow() gives when nothing is selected throws.
QString listText(const QListWidget* list, int index)
{
    if (index < 0 || index >= list->count())
        throw VendrelError(listIndexError(index));
    return list->item(index)->text();
}

} // namespace

// One library as the window shows it: its folder, its two lists and whether
// its Y values are scaled by the relative thickness.
struct TMainForm::Library {
    // When this is false, loadSection leaves the plot and tables empty and opens no file.
    bool found;
    // Ends with a slash, because file names are appended to it directly.
    QString dir;
    QString suffix;
    // Row i here and row i of files belong to the same section. Whatever fills, selects or
    // searches one list must treat the other alike.
    QListWidget* names;
    QListWidget* files;
    bool scaled;
};

TMainForm::TMainForm(const QString& programDir, std::unique_ptr<Prompts> prompts)
    : programDir_(programDir), prompts_(prompts ? std::move(prompts) : std::make_unique<DialogPrompts>()),
      tables_(std::make_unique<PointTables>())
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(AppTitle);
    resize(640, 450);
    move(0, 0);
    // The order matters: connectControls needs the widgets and actions that the two build steps
    // create, and FormCreate fills the lists last. No section is loaded by that scan; the first
    // load waits for FormShow.
    buildLayout();
    buildMenu();
    connectControls();
    FormCreate();
}

TMainForm::~TMainForm()
{
    // The storage was given the tab control and the thickness field, so it goes first, while both
    // still exist.
    FormStorage.reset();
    // The table views read the point tables, which go before the child widgets.
    delete StringGrid1;
    delete StringGrid2;
}

// Takes ownership. Unlike the constructor, it puts no DialogPrompts in place of a null pointer, so
// the caller must pass an object.
void TMainForm::setPrompts(std::unique_ptr<Prompts> prompts)
{
    prompts_ = std::move(prompts);
}

// Runs a handler and shows a std::exception as the default error message. Exceptions must not
// travel through Qt's event loop, so slots and event handlers go through here. The handler stops
// where it threw; what it changed before that stays changed.
template <typename Handler>
void TMainForm::guarded(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        prompts_->showDefaultError(this, defaultErrorText(QString::fromStdString(error.what())));
    }
}

// ---------------------------------------------------------------- layout

void TMainForm::buildLayout()
{
    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* panel4 = makePanel(QStringLiteral("Panel4"), central, QFrame::Plain);
    auto* panel4Layout = fillLayout(panel4);
    auto* panel1 = makePanel(QStringLiteral("Panel1"), panel4, QFrame::Plain);
    panel1->setFixedHeight(217);
    PageControl1 = new QTabWidget(panel1);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    fillLayout(panel1)->addWidget(PageControl1);
    // The tab order is part of the logic: PageControl1Change and onOriginalTab take index 0 as
    // Normal and index 1 as Original.
    PageControl1->addTab(buildNormalTab(), QStringLiteral("Normal"));
    PageControl1->addTab(buildOriginalTab(), QStringLiteral("Original"));
    Panel3 = makePanel(QStringLiteral("Panel3"), panel4, QFrame::Raised);
    // The tabs keep their fixed 217 pixels, so height gained by enlarging the window goes to
    // Panel3 and its plot.
    panel4Layout->addWidget(panel1);
    panel4Layout->addWidget(Panel3, 1);

    Panel5 = makePanel(QStringLiteral("Panel5"), central, QFrame::Raised);
    Panel5->setFixedWidth(208);
    // Without a QObject parent the tables belong to the unique_ptr alone; a parent would delete
    // them as well.
    tables_->setParent(nullptr);
    StringGrid1 = new PointGridView(*tables_, Panel5);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    auto* panel5Layout = fillLayout(Panel5);
    panel5Layout->setContentsMargins(1, 1, 1, 1);
    panel5Layout->addWidget(StringGrid1);
    // This view of the hidden table stays out of the layout and takes no focus. The code works
    // with the hidden points through tables_, not through this widget.
    StringGrid2 = new QTableView(Panel5);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setModel(tables_->hiddenModel());
    StringGrid2->setFocusPolicy(Qt::NoFocus);
    StringGrid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid2->hide();

    // Width beyond the fixed 208 pixels of Panel5 goes to the lists and the plot: at the minimum
    // of 640 they get 432.
    row->addWidget(panel4, 1);
    row->addWidget(Panel5);
    setCentralWidget(central);
    setMinimumSize(640, 450);
}

QWidget* TMainForm::buildNormalTab()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    ListBox1 = makeList(QStringLiteral("ListBox1"));
    ListBox2 = makeList(QStringLiteral("ListBox2"));
    buildListPair(TabSheet1, {QStringLiteral("Panel2"), QStringLiteral("Panel7"), QStringLiteral("Label1"), ListBox1},
                  {QStringLiteral("Panel6"), QStringLiteral("Panel8"), QStringLiteral("Label2"), ListBox2});
    return TabSheet1;
}

QWidget* TMainForm::buildOriginalTab()
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* column = fillLayout(TabSheet2);
    // The pair needs a widget of its own, because buildListPair installs a row layout on its owner
    // and TabSheet2 already has the column layout.
    auto* pairs = new QWidget(TabSheet2);
    ListBox3 = makeList(QStringLiteral("ListBox3"));
    ListBox4 = makeList(QStringLiteral("ListBox4"));
    buildListPair(pairs, {QStringLiteral("Panel9"), QStringLiteral("Panel10"), QStringLiteral("Label3"), ListBox3},
                  {QStringLiteral("Panel11"), QStringLiteral("Panel12"), QStringLiteral("Label4"), ListBox4});

    auto* panel13 = makePanel(QStringLiteral("Panel13"), TabSheet2, QFrame::Raised);
    panel13->setFixedHeight(27);
    auto* label5 = makeHeading(QStringLiteral("Label5"), QStringLiteral("Relative thickness (%)"), panel13);
    label5->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Panel13 has no layout, so its controls are placed by hand within its 27 pixels of height.
    // The label ends at x 203, the field runs from 204 to 285 and the button starts at 288; a
    // change to one means moving its neighbours.
    label5->setGeometry(2, 2, 201, 20);
    RxSpinEdit1 = new ThicknessSpinEdit(panel13);
    RxSpinEdit1->setObjectName(QStringLiteral("RxSpinEdit1"));
    RxSpinEdit1->setGeometry(204, 1, 81, 25);
    BitBtn1 = new QPushButton(QStringLiteral("Save to normal"), panel13);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(288, 2, 113, 22);

    column->addWidget(pairs, 1);
    column->addWidget(panel13);
    return TabSheet2;
}

void TMainForm::buildListPair(QWidget* owner, const ListPanel& names, const ListPanel& files)
{
    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(makeListPanel(owner, names, QStringLiteral("Kelfarn name"), QFrame::Raised), 1);
    QFrame* filesPanel = makeListPanel(owner, files, QStringLiteral("Kelfarn data file"), QFrame::Raised);
    // The file list keeps this width; the name panel has the stretch factor and takes the rest of
    // the row.
    filesPanel->setFixedWidth(246);
    row->addWidget(filesPanel);
}

QFrame* TMainForm::makeListPanel(QWidget* owner, const ListPanel& names, const QString& heading, int bevel)
{
    QFrame* outer = makePanel(names.outer, owner, QFrame::Shadow(bevel));
    auto* inner = makePanel(names.inner, outer, QFrame::Plain);
    auto* outerLayout = fillLayout(outer);
    outerLayout->setContentsMargins(1, 1, 1, 1);
    outerLayout->addWidget(inner);
    auto* innerLayout = fillLayout(inner);
    innerLayout->addWidget(makeHeading(names.label, heading, inner));
    // From here on the panel owns the list and deletes it.
    names.list->setParent(inner);
    innerLayout->addWidget(names.list, 1);
    return outer;
}

void TMainForm::buildMenu()
{
    // The menu owns the action it creates. An empty key sequence means no shortcut.
    auto addCommand = [this](QMenu* menu, const QString& name, const QString& caption, const QKeySequence& keys) {
        auto* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(keys);
        return action;
    };
    QMenu* print1 = menuBar()->addMenu(QStringLiteral("Kel&farn"));
    print1->setObjectName(QStringLiteral("Print1"));
    Options1 = addCommand(print1, QStringLiteral("Options1"), QStringLiteral("&Options"), {});
    print1->addSeparator()->setObjectName(QStringLiteral("N1"));
    Printsetup1 = addCommand(print1, QStringLiteral("Printsetup1"), QStringLiteral("Print &setup"), {});
    // Stays greyed out: updateCommandStates switches only the save and rename commands.
    Printsetup1->setEnabled(false);
    Print2 = addCommand(print1, QStringLiteral("Print2"), QStringLiteral("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P));

    QMenu* change1 = menuBar()->addMenu(QStringLiteral("&Informatoin"));
    change1->setObjectName(QStringLiteral("Change1"));
    Find1 = addCommand(change1, QStringLiteral("Find1"), QStringLiteral("&Find"), QKeySequence(Qt::CTRL | Qt::Key_F));
    Findnext1 = addCommand(change1, QStringLiteral("Findnext1"), QStringLiteral("Find &next"), QKeySequence(Qt::Key_F3));
    Changeinfo1 = addCommand(change1, QStringLiteral("Changeinfo1"), QStringLiteral("&Change info"),
                             QKeySequence(Qt::CTRL | Qt::Key_I));
    Savechanged1 = addCommand(change1, QStringLiteral("Savechanged1"), QStringLiteral("&Save changed"),
                              QKeySequence(Qt::CTRL | Qt::Key_S));
    // Nothing is modified at the start; from then on updateCommandStates decides.
    Savechanged1->setEnabled(false);

    // This and the next entry are plain actions on the menu bar itself, with no menu beneath them.
    AboutItem = menuBar()->addAction(QStringLiteral("&About"));
    AboutItem->setObjectName(QStringLiteral("AboutItem"));
    ExitItem = menuBar()->addAction(QStringLiteral("E&xit"));
    ExitItem->setObjectName(QStringLiteral("ExitItem"));
}

void TMainForm::connectControls()
{
    // Connects a signal to a handler without parameters. The inner lambda drops the signal's
    // arguments, so handlers read the current row or value from the widgets. With this object as
    // context, the connection ends when the form goes.
    auto wire = [this](auto* sender, auto signal, void (TMainForm::*handler)()) {
        connect(sender, signal, this, [this, handler] { guarded([this, handler] { (this->*handler)(); }); });
    };
    wire(PageControl1, &QTabWidget::currentChanged, &TMainForm::PageControl1Change);
    // currentRowChanged also fires for keyboard moves and for rows set by code. Code that moves a
    // row must block the signals, as selectPair and scanLibrary do, or it would start another
    // load.
    wire(ListBox1, &QListWidget::currentRowChanged, &TMainForm::ListBox1Click);
    wire(ListBox2, &QListWidget::currentRowChanged, &TMainForm::ListBox2Click);
    wire(ListBox3, &QListWidget::currentRowChanged, &TMainForm::ListBox3Click);
    wire(ListBox4, &QListWidget::currentRowChanged, &TMainForm::ListBox4Click);
    wire(ListBox1, &QListWidget::itemDoubleClicked, &TMainForm::ListBox1DblClick);
    wire(RxSpinEdit1, &ThicknessSpinEdit::changed, &TMainForm::RxSpinEdit1Change);
    wire(BitBtn1, &QPushButton::clicked, &TMainForm::BitBtn1Click);
    wire(StringGrid1, &PointGridView::enterPressed, &TMainForm::BeginCellEdit);
    wire(StringGrid1, &PointGridView::cellDoubleClicked, &TMainForm::BeginCellEdit);
    wire(Options1, &QAction::triggered, &TMainForm::Options1Click);
    wire(Printsetup1, &QAction::triggered, &TMainForm::Printsetup1Click);
    wire(Print2, &QAction::triggered, &TMainForm::Print2Click);
    wire(Find1, &QAction::triggered, &TMainForm::Find1Click);
    wire(Findnext1, &QAction::triggered, &TMainForm::Findnext1Click);
    wire(Changeinfo1, &QAction::triggered, &TMainForm::Changeinfo1Click);
    wire(Savechanged1, &QAction::triggered, &TMainForm::Savechanged1Click);
    wire(AboutItem, &QAction::triggered, &TMainForm::AboutItemClick);
    wire(ExitItem, &QAction::triggered, &TMainForm::ExitItemClick);
}

// ---------------------------------------------------------------- window

void TMainForm::FormCreate()
{
    Modified = false;
    Shown = false;
    FindRec = TFindRec{};
    reportUnreadableSettings();
    // A settings problem must not hide both libraries: it is reported and the
    // folders are scanned all the same.
    guarded([this] { SeedDefaults(); });
    ScanFolders();
    // The member has the same name as the type, so the type needs the leading colons.
    FormStorage = std::make_unique<::FormStorage>(this, QStringLiteral("Main"), QSize(640, 450));
    FormStorage->setReporter([this](const QString& message) {
        prompts_->showDefaultError(this, defaultErrorText(message));
    });
    FormStorage->addActivePage(PageControl1, QStringLiteral("PageControl1.ActivePage"));
    FormStorage->addSpinValue(RxSpinEdit1, QStringLiteral("RxSpinEdit1.Value"));
}

// A settings file that cannot be read or parsed is not used; the user is told
// once, at start-up, and the program goes on with the default settings.
void TMainForm::reportUnreadableSettings()
{
    const SettingsStore store;
    if (store.readFailed())
        prompts_->showDefaultError(
            this, QStringLiteral("The settings file \"%1\" could not be read; the default settings are used.")
                      .arg(QDir::toNativeSeparators(store.path())));
}

void TMainForm::FormShow()
{
    // Shown turns true only after this first load, so a resize during it is ignored by FormResize.
    // Should the load throw, Shown stays false and the next show tries again.
    PageControl1Change();
    Shown = true;
}

void TMainForm::FormResize()
{
    if (!Shown)
        return;
    // A reload would replace edited points with those of the file, so with unsaved changes only
    // the outline is redrawn at the new size.
    if (Modified)
        RedrawContour();
    else
        PageControl1Change();
}

// The common refresh. It reads the selected section from disk again and clears Modified, so code
// that must keep edits calls RedrawContour instead, as FormResize does.
void TMainForm::PageControl1Change()
{
    updateCommandStates();
    if (PageControl1->currentIndex() == 0)
        ShowNormal();
    else
        ShowOriginal();
}

void TMainForm::ResetCaption()
{
    setWindowTitle(AppTitle);
}

// Adds to the title already there, so ResetCaption must run first; without it a second section
// would give "Vendrel : A : B".
void TMainForm::AppendCaption()
{
    setWindowTitle(windowTitle() + QStringLiteral(" : ") + FoilName);
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored, and must not load the section again.
    if (!event->spontaneous() && !Shown)
        guarded([this] { FormShow(); });
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    guarded([this] { FormResize(); });
}

void TMainForm::ExitItemClick()
{
    close();
}

void TMainForm::AboutItemClick()
{
    TAboutForm about(this);
    about.exec();
}

void TMainForm::Options1Click()
{
    // The form is made on first use and then kept, as a child of this window.
    if (!ProgramSetupForm)
        ProgramSetupForm = new TProgramSetupForm(this);
    ProgramSetupForm->Execute();
    // Loading opens the settings store afresh, so this redraws the plot with the settings as they
    // now are, however the dialog was closed.
    PageControl1Change();
}

void TMainForm::Printsetup1Click() {}

void TMainForm::Print2Click()
{
    // Printing is given the tables and name in memory, not the file, so it works on the section as
    // edited.
    printSheetOrOfferPdf(this, *tables_, FoilName);
}

bool TMainForm::onOriginalTab() const
{
    return PageControl1->currentIndex() == 1;
}

// Changes to Modified go through here so that the save command follows the flag. FormCreate sets
// it directly, which works because buildMenu has already disabled the command.
void TMainForm::setModified(bool modified)
{
    Modified = modified;
    updateCommandStates();
}

// Renaming and saving act on the Normal section on show only, so they are
// unavailable while the Original tab is active.
void TMainForm::updateCommandStates()
{
    Savechanged1->setEnabled(Modified && !onOriginalTab());
    Changeinfo1->setEnabled(!onOriginalTab());
}

// ---------------------------------------------------------------- catalogue

TMainForm::Library TMainForm::normalLibrary()
{
    // The flag and the folder are copied at the time of the call, so take a new Library after
    // either has changed; the list pointers refer to the live widgets.
    return {NormalFound, NormalDir, QStringLiteral(".dat"), ListBox1, ListBox2, false};
}

TMainForm::Library TMainForm::originalLibrary()
{
    return {OriginalFound, OriginalDir, QStringLiteral(".epr"), ListBox3, ListBox4, true};
}

void TMainForm::ScanFolders()
{
    QCoreApplication::processEvents();
    // Both "/opt/x" and "/opt/x/" lead to "/opt/x/Data/".
    const QString base = programDir_.endsWith(u'/') ? programDir_ : programDir_ + u'/';
    NormalDir = base + QStringLiteral("Data/");
    OriginalDir = base + QStringLiteral("Original/");
    // The folder must be set before this call, because normalLibrary copies it. The found flag it
    // copies is still the old one, but scanLibrary does not read it.
    NormalFound = scanLibrary(normalLibrary(), true);
    OriginalFound = scanLibrary(originalLibrary(), true);
}

// Fills a pair of lists from its folder: the file name on the right, the
// trimmed name line on the left, entry 0 of each selected. Returns whether
// the folder held a matching entry.
bool TMainForm::scanLibrary(const Library& library, bool yieldBetweenFiles)
{
    // Clearing the lists and selecting a row would otherwise run the click handlers, which load a
    // section from half-filled lists.
    const QSignalBlocker blockNames(library.names);
    const QSignalBlocker blockFiles(library.files);
    library.names->clear();
    library.files->clear();
    const QStringList entries = listLibraryEntries(library.dir, library.suffix);
    QStringList names;
    names.reserve(entries.size());
    for (const QString& entry : entries) {
        // One name is appended for each entry, in the same order, which keeps the rows of both
        // lists paired.
        names.append(listNameForLine(readSectionName(library.dir + entry)));
        if (yieldBetweenFiles)
            QCoreApplication::processEvents();
    }
    // Nothing shows the lists while they are filled (the window is hidden at
    // start-up, and the rebuild after an export does not yield), so each list
    // takes its entries in one go.
    library.files->addItems(entries);
    library.names->addItems(names);
    if (yieldBetweenFiles)
        QCoreApplication::processEvents();
    // With signals blocked this loads nothing; the section is read at the next PageControl1Change.
    if (library.names->count() > 0)
        library.names->setCurrentRow(0);
    if (library.files->count() > 0)
        library.files->setCurrentRow(0);
    if (yieldBetweenFiles)
        QCoreApplication::processEvents();
    return !entries.isEmpty();
}

// Moves both lists to the same row without running their click handlers, so the caller has to load
// the section itself.
void TMainForm::selectPair(QListWidget* names, QListWidget* files, int index)
{
    const QSignalBlocker blockNames(names);
    const QSignalBlocker blockFiles(files);
    names->setCurrentRow(index);
    files->setCurrentRow(index);
}

void TMainForm::ListBox1Click()
{
    // The list has already moved to the new row here, while FoilIndex still names the section on
    // show. The guard relies on that difference to save or restore the right one.
    if (!runUnsavedChangesGuard(true))
        return;
    selectPair(ListBox1, ListBox2, ListBox1->currentRow());
    PageControl1Change();
}

void TMainForm::ListBox2Click()
{
    // Passing false also puts the saved name and caption back when nothing is modified.
    if (!runUnsavedChangesGuard(false))
        return;
    selectPair(ListBox1, ListBox2, ListBox2->currentRow());
    PageControl1Change();
}

void TMainForm::ListBox3Click()
{
    // No guard is needed here: BeginCellEdit and Changeinfo1Click refuse to work on the Original
    // tab.
    selectPair(ListBox3, ListBox4, ListBox3->currentRow());
    PageControl1Change();
}

void TMainForm::ListBox4Click()
{
    selectPair(ListBox3, ListBox4, ListBox4->currentRow());
    PageControl1Change();
}

// Before a click in a Normal list leaves unsaved changes: ask, then save or
// restore the saved name. A save that fails is reported and the click is
// undone, so the section with its changes stays on show.
bool TMainForm::runUnsavedChangesGuard(bool askOnlyWhenModified)
{
    if (!Modified) {
        if (!askOnlyWhenModified)
            RevertFoilName();
        return true;
    }
    // Declining restores only the name here; edited points go when the caller loads the newly
    // selected section.
    if (!prompts_->confirmSave(this)) {
        RevertFoilName();
        return true;
    }
    try {
        // Saves under FoilIndex, so the section being left is written, not the one just clicked.
        Savechanged1Click();
    } catch (const std::exception& error) {
        prompts_->showDefaultError(this, defaultErrorText(QString::fromStdString(error.what())));
        // The rows go back to the section still on show, and false tells the caller not to load.
        selectPair(ListBox1, ListBox2, FoilIndex);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- loading

void TMainForm::SeedDefaults()
{
    SettingsStore store;
    seedAppearanceDefaults(store);
}

void TMainForm::ShowNormal()
{
    loadSection(normalLibrary());
}

void TMainForm::ShowOriginal()
{
    loadSection(originalLibrary());
}

long double TMainForm::thickness() const
{
    return RxSpinEdit1->value();
}

void TMainForm::recreatePlotImage()
{
    // The image is made anew for each load, at the panel's present size. Deleting the old one also
    // takes it out of the layout, so the panel does not collect images.
    delete PlotImage;
    PlotImage = new PlotImageWidget(Panel3, Panel3->contentsRect());
    if (!Panel3->layout())
        fillLayout(Panel3); // the frame's own margins already keep the bevel free
    Panel3->layout()->addWidget(PlotImage);
    PlotImage->show();
}

void TMainForm::DrawBackground()
{
    // This member hides the free function of the same name, hence the leading colons on the call
    // below.
    const SettingsStore store;
    PlotCanvas canvas(*PlotImage);
    ::DrawBackground(canvas.painter(), PlotImage->width(), PlotImage->height(), store);
}

void TMainForm::ClearTables()
{
    // Draws on PlotImage, so recreatePlotImage must have run before.
    DrawBackground();
    tables_->clearTables();
}

// Reads the section selected in the library's lists into the tables while
// drawing its outline; an error on the way is shown as "Error in data file."
// and the load ends with what it got so far.
void TMainForm::loadSection(const Library& library)
{
    // The name is added again only once it has been read, so an empty library or an unreadable
    // file leaves the bare title.
    ResetCaption();
    BusyCursor cursor;
    try {
        recreatePlotImage();
        ClearTables();
        const SettingsStore store;
        // The tables were just cleared, so no edits are left to save.
        setModified(false);
        if (library.found) {
            // With no row selected listText throws, which ends in the data error below.
            SectionReader reader(library.dir + listText(library.files, library.files->currentRow()));
            // The undecoded bytes are kept because encodeSectionName is given them again when the
            // name is written.
            foilNameBytes_ = reader.readLine();
            reader.skipLine();
            FoilName = decodeSectionName(foilNameBytes_);
            SavedFoilName = FoilName;
            // Remembers the row of the loaded section. Later clicks move the lists first, and
            // saving or reverting must still find this row.
            FoilIndex = library.names->currentRow();
            AppendCaption();
            readPointsAndDraw(reader, library, store);
            tables_->removeSpareHiddenRow();
        }
    } catch (const std::exception&) {
        prompts_->showDataError(this, QStringLiteral("Error in data file."));
    }
    cursor.restore();
    // Runs after a failed load too, whereas the spare hidden row is removed only when a section
    // was read without an error.
    tables_->finishTables();
    if (PlotImage)
        PlotImage->update();
}

void TMainForm::readPointsAndDraw(SectionReader& reader, const Library& library, const SettingsStore& store)
{
    PlotCanvas canvas(*PlotImage);
    const PlotMapping mapping(PlotImage->width(), PlotImage->height());
    applyContourPen(canvas.painter(), store);
    PlotPen pen(canvas.painter());
    // The thickness field cannot change while a load runs, so it is read once.
    const long double scale = library.scaled ? thickness() : 0;
    bool first = true;
    SectionPoint firstPoint;
    // Each pass takes two numbers and skips the rest of the line. An exception from the reader
    // leaves the earlier points in the tables and on the plot.
    while (!reader.atEnd() && !reader.atEndOfPoints()) {
        SectionPoint point;
        point.x = reader.readNumber();
        point.y = reader.readNumber();
        reader.skipLine();
        // The file's Y counts as a percentage of the chosen thickness: at 12, a Y of 50 becomes 12
        // * 50 * 0.01 = 6. X is left alone. The tables receive the scaled value, so an export
        // needs no further scaling.
        if (library.scaled)
            point.y = (scale * point.y) * 0.01L;
        tables_->appendPoint(point.x, point.y);
        const QPoint pixel = mapping.map(point.x, point.y);
        // The first point only places the pen; it is kept so that the outline can be closed after
        // the loop.
        if (first) {
            first = false;
            firstPoint = point;
            pen.moveTo(pixel);
        } else {
            pen.lineTo(pixel);
        }
    }
    // Closes the outline, unless the file held no points.
    if (!first)
        pen.lineTo(mapping.map(firstPoint.x, firstPoint.y));
}

// Draws background and outline again from the hidden table, without reading
// the file; the drawing surface is first brought to the image's size.
void TMainForm::RedrawContour()
{
    BusyCursor cursor;
    const SettingsStore store;
    // There is no image before the first load.
    if (!PlotImage)
        return;
    PlotImage->resizeSurfaceToWidget();
    PlotCanvas canvas(*PlotImage);
    ::DrawBackground(canvas.painter(), PlotImage->width(), PlotImage->height(), store);
    const PlotMapping mapping(PlotImage->width(), PlotImage->height());
    applyContourPen(canvas.painter(), store);
    PlotPen pen(canvas.painter());
    // Follows the same scheme as readPointsAndDraw but applies no thickness, since the stored Y
    // values are already scaled.
    bool first = true;
    QPoint start;
    tables_->forEachHiddenPoint([&](long double x, long double y) {
        const QPoint pixel = mapping.map(x, y);
        if (first) {
            first = false;
            start = pixel;
            pen.moveTo(pixel);
        } else {
            pen.lineTo(pixel);
        }
    });
    pen.lineTo(start); // back to row 0, which was read and mapped first
}

void TMainForm::RxSpinEdit1Change()
{
    // At 0 each Y would become 0 and the outline a flat line, so the last drawing stays.
    if (thickness() != 0)
        PageControl1Change();
}

// ---------------------------------------------------------------- cell editor

void TMainForm::createCellEditor()
{
    // The editor is a child of Panel5, not of the table, which is why BeginCellEdit maps the
    // cell's position to the panel.
    CellEditor = new QLineEdit(Panel5);
    CellEditor->setObjectName(QStringLiteral("CellEditor"));
    CellEditor->setFrame(false);
    CellEditor->hide();
    // Keys and loss of focus reach the form through eventFilter, which ends the edit.
    CellEditor->installEventFilter(this);
}

void TMainForm::BeginCellEdit()
{
    // Only column 1, the Y values, can be edited, and only for a Normal section.
    if (onOriginalTab() || StringGrid1->currentColumn() != 1)
        return;
    if (!CellEditor)
        createCellEditor();
    // Clears the mark an earlier Esc may have left, which would keep this edit from counting as a
    // change.
    EditCancelled = false;
    const int row = StringGrid1->currentRow();
    // A current cell scrolled out of view is brought into view first, so the
    // editor always lies over its cell.
    StringGrid1->scrollToCell(1, row);
    const QRect cell = StringGrid1->cellRect(1, row);
    // The visible table has a heading in row 0 and the hidden one has not, so visible row 5 is
    // hidden row 4. The editor starts from the hidden text, not from the five decimals on show.
    CellEditor->setText(trimControlCharacters(tables_->hiddenText(1, row - 1)));
    const QPoint topLeft = StringGrid1->mapTo(Panel5, cell.topLeft());
    // One pixel is left free on each side: a cell of 64 by 20 gets an editor of 62 by 18.
    CellEditor->setGeometry(QRect(topLeft, cell.size()).adjusted(1, 1, -1, -1));
    CellEditor->show();
    CellEditor->raise();
    CellEditor->setFocus(Qt::OtherFocusReason);
    CellEditor->selectAll();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CellEditor && CellEditor) {
        // True uses the key up; false lets the line edit handle it as usual.
        if (event->type() == QEvent::KeyPress)
            return cellEditorKey(static_cast<QKeyEvent*>(event)->key());
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another program or opening a menu keeps the editor open.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                guarded([this] { CellEditorExit(); });
        }
    }
    // A focus loss is passed on even after the commit, so that the line edit can do its own part.
    return QMainWindow::eventFilter(watched, event);
}

// Enter, Up and Down commit by giving the focus back to the table; Esc
// first puts the shown five-decimal text back into the editor.
bool TMainForm::cellEditorKey(int key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        StringGrid1->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The key is used up here, so it ends the edit without moving to another row.
        StringGrid1->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_Escape:
        // Must be set before the focus moves, because CellEditorExit runs inside that setFocus
        // call.
        EditCancelled = true;
        CellEditor->setText(tables_->visibleText(1, StringGrid1->currentRow()));
        StringGrid1->setFocus(Qt::OtherFocusReason);
        return true;
    default:
        return false;
    }
}

void TMainForm::CellEditorExit()
{
    // Moving the focus, showing a message or hiding the editor can send another focus loss here
    // while a commit is running; the flag stops that second commit. A hidden editor has nothing to
    // commit.
    if (committing_ || !CellEditor->isVisible())
        return;
    committing_ = true;
    // Clears the flag on each way out, exceptions included; left set, it would block later
    // commits.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{committing_};
    StringGrid1->setFocus(Qt::OtherFocusReason);
    long double value = 0;
    try {
        value = readLocaleNumber(CellEditor->text());
    } catch (const ConversionError&) {
        // Text that is no number stores nothing: the editor closes and the old value stays in the
        // tables.
        prompts_->showDataError(this, QStringLiteral("Error in data."));
        CellEditor->hide();
        RedrawContour();
        return;
    }
    // Takes the row as the visible table counts it, heading included, unlike hiddenText.
    tables_->storePointValue(1, StringGrid1->currentRow(), value);
    // After Esc the section is not marked as modified and the outline is not redrawn.
    if (EditCancelled) {
        CellEditor->hide();
        return;
    }
    setModified(true);
    CellEditor->hide();
    RedrawContour();
}

// ---------------------------------------------------------------- names and saving

bool TMainForm::AskFoilName()
{
    const std::optional<QString> name = prompts_->askFoilName(this, FoilName);
    // No value means the question was dismissed, and nothing changes.
    if (!name)
        return false;
    // SavedFoilName keeps the old name until a save, so that RevertFoilName can bring it back.
    FoilName = *name;
    ResetCaption();
    AppendCaption();
    const int index = ListBox1->currentRow();
    // Called only for its range check: it throws where item() below would return null.
    listText(ListBox1, index);
    ListBox1->item(index)->setText(FoilName);
    return true;
}

void TMainForm::Changeinfo1Click()
{
    if (onOriginalTab())
        return;
    // An accepted name counts as a change even if it is the same text; the file changes only on
    // saving.
    if (AskFoilName())
        setModified(true);
}

void TMainForm::ListBox1DblClick()
{
    Changeinfo1Click();
}

std::vector<SectionPoint> TMainForm::visiblePoints() const
{
    std::vector<SectionPoint> points;
    // Row 0 is the heading, so 4 rows give 3 points. The lower limit matters for a table without
    // rows, where -1 would turn into a huge unsigned size.
    points.reserve(std::max(0, tables_->visibleRowCount() - 1));
    for (int row = 1; row < tables_->visibleRowCount(); ++row) {
        SectionPoint point;
        point.y = tables_->visibleValue(1, row);
        point.x = tables_->visibleValue(0, row);
        points.push_back(point);
    }
    return points;
}

// Writes the section on show, as the visible table holds it, over its file.
// The file is replaced only when the whole new content was written, and a
// failure leaves the changes marked unsaved.
void TMainForm::Savechanged1Click()
{
    if (onOriginalTab())
        return;
    const std::vector<SectionPoint> points = visiblePoints();
    // Uses FoilIndex and not the current row, because runUnsavedChangesGuard calls this after the
    // click has moved the selection.
    const QString path = NormalDir + listText(ListBox2, FoilIndex);
    const QByteArray name = encodeSectionName(FoilName, foilNameBytes_);
    writeSectionFile(path, name, points);
    // The state below changes only after the write succeeded; if it throws, Modified and the saved
    // name stay as they were.
    foilNameBytes_ = name;
    setModified(false);
    SavedFoilName = FoilName;
}

void TMainForm::RevertFoilName()
{
    // The lists may have been filled again since the load, so the row is checked before use.
    if (FoilIndex >= 0 && FoilIndex < ListBox1->count())
        ListBox1->item(FoilIndex)->setText(SavedFoilName);
    FoilName = SavedFoilName;
    ResetCaption();
    AppendCaption();
}

// "Save to normal": writes the Original section as shown into the Normal
// library under a name built from its file name and the thickness, then lists
// the Normal library again.
void TMainForm::BitBtn1Click()
{
    const std::optional<QString> name = prompts_->askFoilName(this, FoilName);
    if (!name)
        return;
    const QString originalFile = listText(ListBox4, ListBox4->currentRow());
    // A thickness of 0 would write a flat section and a negative one would turn it upside down.
    if (thickness() <= 0) {
        prompts_->showNotice(this, QStringLiteral("The relative thickness must be above 0."));
        return;
    }
    const QString fileName = exportFileName(originalFile, RxSpinEdit1->text());
    // The visible points already carry the thickness, so they are written as they stand.
    writeSectionFile(NormalDir + fileName, encodeSectionName(*name, foilNameBytes_), visiblePoints());
    // Without yielding, no click can reach the lists while they are being rebuilt. Afterwards row
    // 0 is selected, and it is loaded when the Normal tab is next shown.
    scanLibrary(normalLibrary(), false);
    NormalFound = ListBox1->count() > 0;
}

// ---------------------------------------------------------------- search

void TMainForm::Find1Click()
{
    if (!FindForm)
        FindForm = new TFindForm(this);
    // FindRec outlives the dialog, so Findnext1Click can go on with the same search.
    if (FindForm->Execute(FindRec))
        FindFoil(true);
}

void TMainForm::Findnext1Click()
{
    FindFoil(false);
}

void TMainForm::FindFoil(bool fromFirst)
{
    const Library library = onOriginalTab() ? originalLibrary() : normalLibrary();
    QStringList names;
    QStringList files;
    for (int i = 0; i < library.names->count(); ++i)
        names << library.names->item(i)->text();
    for (int i = 0; i < library.files->count(); ++i)
        files << library.files->item(i)->text();
    // The lists are searched as filled, without reading files. One index serves both, since their
    // rows are paired.
    const int hit = findEntry(names, files, FindRec, findStartIndex(fromFirst, library.files->currentRow()));
    if (hit < 0)
        return;
    // selectPair sends no signals, so the section found has to be loaded explicitly.
    selectPair(library.names, library.files, hit);
    loadSection(library);
}
