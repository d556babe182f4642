#pragma once

#include <QObject>
#include <QPointer>

class LibraryBrowser;
class QAction;
class QWidget;
class RibSetWindow;
class SectionSession;

// "&Rib set…": the Rib set window, made at its first use over the two
// libraries, shown and brought to the front; it tells the user through the
// session's prompts.
class RibCommands : public QObject {
    Q_OBJECT
public:
    RibCommands(QWidget* window, SectionSession& session, const LibraryBrowser& browser, QAction* ribSet);

    void open();
    RibSetWindow* window() const; // none until first opened

private:
    QWidget* window_;
    SectionSession& session_;
    const LibraryBrowser& browser_;
    QPointer<RibSetWindow> ribSetWindow_;
};
