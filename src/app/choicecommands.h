#pragma once

#include "edit/sectionsession.h"

#include <QList>
#include <QObject>
#include <QPointer>

class CompareWindow;
class FiguresFinder;
class FiguresModel;
class LibraryBrowser;
class ThicknessSpinEdit;
class QLabel;
class QStatusBar;
class QTimer;
class QWidget;
struct FiguresChoice;

// The commands that help choose a section. "Add to &compare" puts the
// entries selected in the active library into the compare set (an Original
// one at the thickness in force) and "&Compare" shows the Compare window,
// which follows the section on show and the libraries as they are listed
// again. "Find by fi&gures…" shows the finder over the figures of the whole
// library, measured in the background from the start (progress in the
// status bar); the finder shows an entry in the main window or adds entries
// to the compare set. The windows are made at their first use.
class ChoiceCommands : public QObject {
    Q_OBJECT
public:
    ChoiceCommands(QWidget* window, SectionSession& session, LibraryBrowser& browser,
                   const ThicknessSpinEdit& thicknessEdit, QStatusBar& statusBar);

    // Starts measuring the library's figures now, or once the start is over
    // (the timer, named "MeasuringDelay", is a child of this object), so that
    // the first look at the libraries has the machine to itself.
    void startMeasuring();
    void startMeasuringSoon();

    void addSelected();
    void openCompare();
    void openFinder();
    void sectionChanged();     // the section on show was loaded or edited
    void libraryChanged();     // a library was listed again
    void thicknessChanged();
    void polarsComputed();     // the finder looks its aerodynamic figures up again

signals:
    // The finder asks for an entry to be shown in the main window.
    void showWanted(Library library, const QByteArray& file);
    // The finder asks for the polars of the Normal files it lists.
    void analyseWanted(const QList<QByteArray>& normalFiles);

private:
    CompareWindow& compareWindow();
    FiguresModel& figures();
    void addToCompare(Library library, const QList<QByteArray>& files);
    std::optional<double> thicknessFor(Library library) const;
    void showMeasuring(int done, int total);

    QWidget* window_;
    SectionSession& session_;
    LibraryBrowser& browser_;
    const ThicknessSpinEdit& thicknessEdit_;
    QTimer* measuringDelay_;
    QLabel* measuring_; // the progress of the measuring, in the status bar
    QPointer<CompareWindow> compareWindow_;
    QPointer<FiguresModel> figures_;
    QPointer<FiguresFinder> finder_;
};
