#pragma once

#include "app/prompts.h"
#include "edit/section.h"
#include "edit/ui/celleditor.h"
#include "library/findrequest.h"
#include "base/nativepath.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <memory>

class AboutDialog;
class DetailsStatus;
class FindDialog;
class FolderWatcher;
class FormStorage;
class LibraryPanel;
class OptionsDialog;
class PlotPanel;
class PointGridView;
class PointTables;
class QAction;
class QPushButton;
class QTabWidget;
class QTableView;
class SectionHistory;
class ThicknessSpinEdit;

// The main window: builds the layout and the menu, owns the pieces (the two
// library panels, the section on show with its point tables, the plot, the
// cell editor and the dialogs) and wires them together. Its public
// operations are the commands the user gives.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // programDir holds Data/ and Original/; its bytes name it, whatever their encoding.
    explicit MainWindow(const NativePath& programDir = programFolder(), std::unique_ptr<Prompts> prompts = {});
    explicit MainWindow(const QString& programDir, std::unique_ptr<Prompts> prompts = {});
    ~MainWindow() override;

    void setPrompts(std::unique_ptr<Prompts> prompts);
    PointTables& tables() { return *tables_; }
    QString sectionName() const { return section_.name(); }
    bool hasUnsavedChanges() const { return section_.isModified(); }

    void scanFolders();            // both libraries listed again, first entries selected
    void addSectionsFromDialog();  // "&Add sections..."
    // Imports files (and the files in folders) into the Normal library, lists
    // it again and shows the first section added: the dialog, a drop and the
    // command line come here.
    void addSections(const QStringList& files);
    void showSection();            // the entry selected on the active tab, read afresh
    void showNormalSection();
    void showOriginalSection();
    void redrawOutline();          // from the tables, keeping unsaved changes
    void renameSection();          // "&Change info" and a double click on a Normal name
    void saveChanges();            // "&Save changed"
    void saveToNormal();           // "Save to normal"
    void undo();                   // "&Undo"
    void redo();                   // "&Redo"
    void openFind();               // "&Find": asks, then searches from the first entry
    void find(const FindRequest& request);   // as the Find dialog's OK does
    void findNext();               // "Find &next"
    void print();
    void printTemplate();          // "Print &template..."
    void exportSectionOutline();   // "E&xport outline..."
    void openOptions();
    void openAbout();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildLayout();
    QWidget* buildNormalTab();
    QWidget* buildOriginalTab();
    QWidget* buildPointPanel();
    void buildMenu();
    void connectParts();
    void restoreSettings();
    void reportUnreadableSettings();

    void loadSection(LibraryPanel& library, bool scaled);
    void watchFolders();
    void relistLibrary(LibraryPanel& library);
    void showAddedSection(const QString& file);
    bool fileOnShowVanished() const;
    void saveUnderVanishedName();
    void followNormalChoice(int row, bool askOnlyWhenModified);
    void followOriginalChoice(int row);
    bool leaveNormalSection(bool askOnlyWhenModified);
    void restoreSavedName();
    void searchFrom(bool fromFirst);
    void beginCellEdit();
    void endPendingEdit();
    bool incompleteSaveAgreed();
    void reselectSectionOnShow();
    void cellEditFinished(CellEditor::Outcome outcome);
    void showCaption(bool withName);
    void updateCommandStates();
    bool onOriginalTab() const;
    bool sectionOnShow();
    void updateOutputCommands();
    LibraryPanel& activeLibrary() const;
    long double thickness() const;
    void showError(const std::exception& error);
    template <typename Work> void guarded(Work&& work);
    template <typename Sender, typename Signal> void wire(Sender* sender, Signal signal, void (MainWindow::*command)());

    NativePath programDir_;
    std::unique_ptr<Prompts> prompts_;
    std::unique_ptr<PointTables> tables_;
    Section section_;
    std::unique_ptr<SectionHistory> history_;  // goes before the section and tables it changes
    FindRequest findRequest_;
    bool shown_ = false;

    QTabWidget* pages_ = nullptr;
    LibraryPanel* normalLibrary_ = nullptr;
    LibraryPanel* originalLibrary_ = nullptr;
    ThicknessSpinEdit* thicknessEdit_ = nullptr;
    QPushButton* saveToNormalButton_ = nullptr;
    PlotPanel* plot_ = nullptr;
    DetailsStatus* details_ = nullptr;
    QWidget* pointPanel_ = nullptr;
    PointGridView* pointGrid_ = nullptr;
    QTableView* hiddenGrid_ = nullptr;
    CellEditor* cellEditor_ = nullptr;
    QAction* renameAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* templateAction_ = nullptr;
    QAction* outlineAction_ = nullptr;
    FolderWatcher* normalWatcher_ = nullptr;
    FolderWatcher* originalWatcher_ = nullptr;
    FindDialog* findDialog_ = nullptr;
    OptionsDialog* optionsDialog_ = nullptr;
    std::unique_ptr<FormStorage> formStorage_; // destroyed before the controls it reads
};
