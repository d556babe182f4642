#pragma once

#include "app/mainlayout.h"
#include "app/mainmenu.h"
#include "base/nativepath.h"
#include "base/prompts.h"
#include "edit/sectionsession.h"
#include "edit/ui/celleditor.h"
#include "library/findrequest.h"

#include <QMainWindow>
#include <memory>

class LibraryBrowser;
class FormStorage;
class OptionsDialog;
class OutputCommands;
class ChoiceCommands;
class ShapeCommands;
class PointTables;

// The main window: builds the layout and the menu and wires the pieces: the
// two library panels, the section on show (a SectionSession, which holds
// everything that happens to it), the plot, the point grid with its cell
// editor, the figures and the dialogs. Its public operations are the
// commands the user gives.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // programDir holds Data/ and Original/; its bytes name it, whatever their
    // encoding. Without prompts the real dialogs ask.
    explicit MainWindow(const NativePath& programDir = programFolder(), std::unique_ptr<Prompts> prompts = {});
    ~MainWindow() override;

    void setPrompts(std::unique_ptr<Prompts> prompts);
    PointTables& tables();
    QString sectionName() const { return session_->name(); }
    bool hasUnsavedChanges() const { return session_->isModified(); }

    void scanFolders();            // both libraries listed again, first entries selected
    void addSectionsFromDialog();  // "&Add sections..."
    // Imports files (and the files in folders) into the Normal library, lists
    // it again and shows the first section added: the dialog, a drop and the
    // command line come here. A file already in the Normal library is shown.
    void addSections(const QStringList& files);
    void showSection();            // the entry selected on the active tab, read afresh
    void redrawOutline();          // from the tables, keeping unsaved changes
    void renameSection();          // "&Change info" and a double click on a Normal name
    void saveChanges();            // "&Save changed"
    void saveToNormal();           // "Save to normal"
    void undo();                   // "&Undo"
    void redo();                   // "&Redo"
    void find(const FindRequest& request);   // as the Find dialog's OK does
    void print();
    void openOptions();
    void openAbout();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void wireMenu();
    void connectLibraries();
    void connectEditing();
    void connectSession();
    void restoreSettings();
    void reportUnreadableSettings();

    void beginCellEdit();
    void endPendingEdit();
    void cellEditFinished(CellEditor::Outcome outcome);
    void showCaption();
    void updateCommandStates();
    long double thickness() const;
    void showError(const std::exception& error);
    template <typename Work> void guarded(Work&& work);
    template <typename Sender, typename Signal, typename Target>
    void wire(Sender* sender, Signal signal, Target* target, void (Target::*command)());
    template <typename Sender, typename Signal> void wire(Sender* sender, Signal signal, void (MainWindow::*command)());

    NativePath programDir_;
    std::unique_ptr<Prompts> prompts_;
    SectionSession* session_;   // a child of the window made last: it outlives the views of its tables
    bool shown_ = false;

    MainLayout ui_;
    LibraryBrowser* browser_ = nullptr;
    OutputCommands* output_ = nullptr;
    ChoiceCommands* choice_ = nullptr;
    ShapeCommands* shape_ = nullptr;
    MainMenu menu_;
    OptionsDialog* optionsDialog_ = nullptr;
    std::unique_ptr<FormStorage> formStorage_; // destroyed before the controls it reads
};
