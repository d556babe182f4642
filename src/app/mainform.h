/*
 * Declares a main window whose state, handlers and controls are mostly public, so that outside
 * code can call a handler and then read the outcome from the fields and widgets. The private scan
 * and load helpers take a Library value, and normalLibrary() and originalLibrary() supply one for
 * each side, so both sides go through the same signatures. Many types are only forward declared
 * here, so a source file that creates, uses or destroys them needs their full headers.
 */
#pragma once

#include "app/prompts.h"
#include "library/findrec.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMainWindow>
#include <memory>
#include <vector>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableView;
class FormStorage;
class PlotImageWidget;
class PointGridView;
class PointTables;
class TFindForm;
class TProgramSetupForm;
class ThicknessSpinEdit;
struct SectionPoint;

// The main window: holds all state of the running program, owns the controls
// and dialogs, and follows the step lists of its handlers, calling the
// library, view, edit, print and settings code for the work.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Without a prompts argument the pointer arrives empty. The default folder is worked out at
    // each call that omits it, and applicationDirPath() needs the QCoreApplication object to exist
    // by then.
    explicit TMainForm(const QString& programDir = QCoreApplication::applicationDirPath(),
                       std::unique_ptr<Prompts> prompts = {});
    // Has to be defined where PointTables and FormStorage are complete types, because the
    // unique_ptr members delete them.
    ~TMainForm() override;

    // --- state (read by tests through these and through the controls) ---
    QString NormalDir;
    QString OriginalDir;
    bool NormalFound = false;
    bool OriginalFound = false;
    bool Shown = false;
    QLineEdit* CellEditor = nullptr;
    bool Modified = false;
    bool EditCancelled = false;
    QString FoilName;
    QString SavedFoilName;
    int FoilIndex = 0;
    PlotImageWidget* PlotImage = nullptr;
    TFindRec FindRec;

    // Dereferences tables_ without a check, so call it only once the tables exist, and do not keep
    // the reference beyond the window's life.
    PointTables& tables() { return *tables_; }
    void setPrompts(std::unique_ptr<Prompts> prompts);

    // --- window handlers ---
    void FormCreate();
    // The handlers are plain member functions, not declared as slots: connect them by member
    // pointer or lambda, since the string-based SLOT() form would not find them.
    void FormShow();
    void FormResize();
    void PageControl1Change();
    void ResetCaption();
    void AppendCaption();

    // --- catalogue ---
    void ScanFolders();
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();
    void ListBox4Click();

    // --- loading and drawing ---
    void SeedDefaults();
    void ShowNormal();
    void ShowOriginal();
    void RedrawContour();
    void RxSpinEdit1Change();
    void ClearTables();
    void DrawBackground();

    // --- editing, naming, saving, export ---
    void BeginCellEdit();
    void CellEditorExit();
    bool AskFoilName();
    void Changeinfo1Click();
    void ListBox1DblClick();
    void Savechanged1Click();
    void RevertFoilName();
    void BitBtn1Click();

    // --- menu commands ---
    void Find1Click();
    void Findnext1Click();
    void FindFoil(bool fromFirst);
    void Print2Click();
    void Printsetup1Click();
    void Options1Click();
    void AboutItemClick();
    void ExitItemClick();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Receives events only from objects on which this window is installed as a filter; returning
    // true stops the event before it reaches watched.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The incomplete type is enough to declare the functions below, but code that defines or calls
    // those returning it by value needs the full definition first.
    struct Library;
    struct ListPanel {
        QString outer;
        QString inner;
        QString label;
        // Has no default value: a braced initialiser that leaves it out makes it null, but a
        // ListPanel declared without braces holds an indeterminate pointer.
        QListWidget* list;
    };

    void reportUnreadableSettings();
    void buildLayout();
    void buildMenu();
    void connectControls();
    QWidget* buildNormalTab();
    QWidget* buildOriginalTab();
    void buildListPair(QWidget* owner, const ListPanel& names, const ListPanel& files);
    QFrame* makeListPanel(QWidget* owner, const ListPanel& panel, const QString& heading, int bevel);

    Library normalLibrary();
    Library originalLibrary();
    bool scanLibrary(const Library& library, bool yieldBetweenFiles);
    void loadSection(const Library& library);
    // The class keywords inside the parameter list also declare SectionReader and SettingsStore in
    // the global namespace, so neither needs a forward declaration above.
    void readPointsAndDraw(class SectionReader& reader, const Library& library, const class SettingsStore& store);
    void recreatePlotImage();
    void selectPair(QListWidget* names, QListWidget* files, int index);
    bool runUnsavedChangesGuard(bool askOnlyWhenModified);
    void setModified(bool modified);
    void updateCommandStates();
    std::vector<SectionPoint> visiblePoints() const;
    void createCellEditor();
    bool cellEditorKey(int key);
    long double thickness() const;
    bool onOriginalTab() const;
    template <typename Handler> void guarded(Handler&& handler);

    QString programDir_;
    std::unique_ptr<Prompts> prompts_;
    std::unique_ptr<PointTables> tables_;
    QByteArray foilNameBytes_; // the name line as read, so an unchanged name is saved byte for byte
    bool committing_ = false;

public:
    // --- controls, named as in the window design ---
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QListWidget* ListBox2 = nullptr;
    QListWidget* ListBox3 = nullptr;
    QListWidget* ListBox4 = nullptr;
    ThicknessSpinEdit* RxSpinEdit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    PointGridView* StringGrid1 = nullptr;
    QTableView* StringGrid2 = nullptr;
    QFrame* Panel3 = nullptr;
    QFrame* Panel5 = nullptr;
    QAction* Options1 = nullptr;
    QAction* Printsetup1 = nullptr;
    QAction* Print2 = nullptr;
    QAction* Find1 = nullptr;
    QAction* Findnext1 = nullptr;
    QAction* Changeinfo1 = nullptr;
    QAction* Savechanged1 = nullptr;
    QAction* AboutItem = nullptr;
    QAction* ExitItem = nullptr;
    TFindForm* FindForm = nullptr;
    TProgramSetupForm* ProgramSetupForm = nullptr;
    // The member shares its type's name, hence the leading ::, as a plain FormStorage inside the
    // class means the member. Being declared last, it is the first member destroyed; keep it last
    // when adding fields.
    std::unique_ptr<::FormStorage> FormStorage; // destroyed before the controls it reads
};
