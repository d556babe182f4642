#pragma once

#include <QObject>
#include <QPointer>

class LibraryBrowser;
class QAction;
class PolarsWindow;
class SectionSession;
class QWidget;

// "&Polars…" and "Analyse &library…": the Polars window, made at its first
// use, follows the section on show; the library run analyses every section
// of the Normal library at the window's settings and shows its progress there.
// The commands wire their menu actions and the session's signal themselves.
class PolarCommands : public QObject {
    Q_OBJECT
public:
    struct Actions {
        QAction* polars = nullptr;
        QAction* analyseLibrary = nullptr;
    };
    PolarCommands(QWidget* window, SectionSession& session, LibraryBrowser& browser, Actions actions);

    void open();
    void analyseLibrary();
    void sectionChanged(); // the section on show was loaded or edited

    PolarsWindow* window() const; // none until first opened

private:
    PolarsWindow& polarsWindow();

    QWidget* window_;
    SectionSession& session_;
    LibraryBrowser& browser_;
    QPointer<PolarsWindow> polarsWindow_;
};
