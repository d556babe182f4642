#pragma once

#include <QObject>

class LibraryBrowser;
class QAction;
class QWidget;
class SectionSession;
class ThicknessSpinEdit;

// The commands that put the section on show on paper or into another file:
// the printed sheet, the true-size template and the cutting outline; and the
// rib set of a wing panel (see RibCommands), which needs no section on show. The
// template and the outline are made from the section as shown, an Original
// section at the thickness in force. Questions go through the session's
// prompts.
class OutputCommands : public QObject {
    Q_OBJECT
public:
    struct Actions {
        QAction* printTemplate = nullptr;
        QAction* exportOutline = nullptr;
        QAction* ribSet = nullptr;
    };

    OutputCommands(QWidget* window, SectionSession& session, const LibraryBrowser& browser,
                   const ThicknessSpinEdit& thicknessEdit, Actions actions);

    void print();
    void printTemplate();
    void exportOutline();
    // The template and outline commands are offered only with a section on show.
    void updateStates();

private:
    // Given with no section on show (an empty library), the commands say so
    // instead; true when they did.
    bool reportNoSectionOnShow();

    QWidget* window_;
    SectionSession& session_;
    const LibraryBrowser& browser_;
    const ThicknessSpinEdit& thicknessEdit_;
    Actions actions_;
};
