#pragma once

#include <QObject>
#include <QPointer>

class CompareWindow;
class LibraryBrowser;
class SectionSession;
class ThicknessSpinEdit;
class QWidget;

// "Add to &compare" and "&Compare": the entries selected in the active
// library go into the compare set (an Original one at the thickness in
// force), and the Compare window, made at its first use, follows the
// section on show and the libraries as they are listed again.
class CompareCommands : public QObject {
    Q_OBJECT
public:
    CompareCommands(QWidget* window, SectionSession& session, LibraryBrowser& browser,
                    const ThicknessSpinEdit& thicknessEdit);

    void addSelected();
    void open();
    void sectionChanged();     // the section on show was loaded or edited
    void librariesRelisted();  // entries whose files are gone leave the set

private:
    CompareWindow& ensureWindow();

    QWidget* window_;
    SectionSession& session_;
    LibraryBrowser& browser_;
    const ThicknessSpinEdit& thicknessEdit_;
    QPointer<CompareWindow> compareWindow_;
};
