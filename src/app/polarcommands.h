#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>

class ChoiceCommands;
class LibraryBrowser;
class QAction;
class PolarsWindow;
class SectionSession;
class QWidget;

// "&Polars…" and "Analyse &library…": the Polars window, made at its first
// use, follows the section on show; the library run analyses every section
// of the Normal library at the window's settings and shows its progress there.
// The figures search may ask for the polars of the sections it lists, and
// looks its aerodynamic figures up again when a library run ends. The
// commands wire their menu actions and the signals they follow themselves.
class PolarCommands : public QObject {
    Q_OBJECT
public:
    struct Actions {
        QAction* polars = nullptr;
        QAction* analyseLibrary = nullptr;
    };
    PolarCommands(QWidget* window, SectionSession& session, LibraryBrowser& browser, ChoiceCommands& choice,
                  Actions actions);

    void open();
    void analyseLibrary();
    void analyseFiles(const QList<QByteArray>& normalFiles);
    void sectionChanged(); // the section on show was loaded or edited

    PolarsWindow* window() const; // none until first opened

private:
    PolarsWindow& polarsWindow();

    QWidget* window_;
    SectionSession& session_;
    LibraryBrowser& browser_;
    ChoiceCommands& choice_;
    QPointer<PolarsWindow> polarsWindow_;
};
