#pragma once

#include "library/sectionfile.h"

#include <QObject>
#include <QPointer>
#include <vector>

class LibraryBrowser;
class ModifyWindow;
class SectionSession;
class QWidget;

// "&Modify…": the Modify window, made at its first use, works on the section
// on show and follows it as it changes; its result goes onto that section as
// one step of its undo history, or into the Normal library as a new section.
// A failure (a save that cannot be written) is shown in the default error box.
class ShapeCommands : public QObject {
    Q_OBJECT
public:
    ShapeCommands(QWidget* window, SectionSession& session, LibraryBrowser& browser);

    void open();
    void sectionChanged();  // the section on show was loaded or edited
    void libraryChanged();  // a library was listed again: the blend choices follow

private:
    ModifyWindow& modifyWindow();
    void apply(const std::vector<SectionPoint>& points);
    void saveAs(const QString& name, const std::vector<SectionPoint>& points);

    QWidget* window_;
    SectionSession& session_;
    LibraryBrowser& browser_;
    QPointer<ModifyWindow> modifyWindow_;
};
