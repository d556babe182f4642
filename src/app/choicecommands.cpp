/*
 * Carries the user's choices in the library to a comparison window and to the measured figures
 * with their finder. The window, the figures model and the finder are each made on first use, so
 * change notices skip whatever does not exist yet. Additions to the comparison, from the library
 * list or from the finder, meet in one routine that collects the failures. Measuring can be put
 * off by a timer, and its progress appears in the status bar.
 */
#include "app/choicecommands.h"

#include "app/librarybrowser.h"
#include "base/prompts.h"
#include "compare/ui/comparewindow.h"
#include "edit/shownpoints.h"
#include "figures/figurescache.h"
#include "figures/figuresmodel.h"
#include "figures/ui/figuresfinder.h"
#include "library/ui/librarypanel.h"
#include "view/ui/thicknessspinedit.h"

#include <QLabel>
#include <QStatusBar>
#include <QTimer>

namespace {

constexpr int MeasuringDelayMs = 2000;

} // namespace

ChoiceCommands::ChoiceCommands(QWidget* window, SectionSession& session, LibraryBrowser& browser,
                               const ThicknessSpinEdit& thicknessEdit, QStatusBar& statusBar)
    : QObject(window), window_(window), session_(session), browser_(browser), thicknessEdit_(thicknessEdit),
      measuringDelay_(new QTimer(this)), measuring_(new QLabel(&statusBar))
{
    measuringDelay_->setObjectName(QStringLiteral("MeasuringDelay"));
    measuringDelay_->setSingleShot(true);
    measuringDelay_->setInterval(MeasuringDelayMs);
    connect(measuringDelay_, &QTimer::timeout, this, &ChoiceCommands::startMeasuring);
    measuring_->setObjectName(QStringLiteral("LibraryMeasuring"));
    statusBar.addPermanentWidget(measuring_);
    measuring_->hide();
}

// ---------------------------------------------------------------- comparing

CompareWindow& ChoiceCommands::compareWindow()
{
    if (!compareWindow_) {
        // The callable asks the session for its prompts each time it runs, instead of fixing one
        // reference now.
        compareWindow_ = new CompareWindow(browser_.panelOf(Library::Normal).folder(),
                                           browser_.panelOf(Library::Original).folder(),
                                           [this]() -> Prompts& { return session_.prompts(); }, window_);
        // Gives the new window the section now on show, since earlier changes were skipped. The
        // pointer must be set first, or sectionChanged() would return at once.
        sectionChanged();
    }
    return *compareWindow_;
}

std::optional<double> ChoiceCommands::thicknessFor(Library library) const
{
    // Only the Original library takes a thickness, read from the edit at the moment a section is
    // added.
    return library == Library::Original ? std::optional<double>(double(thicknessEdit_.value())) : std::nullopt;
}

void ChoiceCommands::addSelected()
{
    const Library library = browser_.onOriginalTab() ? Library::Original : Library::Normal;
    const LibraryPanel& panel = browser_.panelOf(library);
    QList<QByteArray> files;
    for (const int row : panel.selectedRows())
        files << panel.fileBytes(row);
    addToCompare(library, files);
}

// Every entry that can be read goes in; those that cannot are named
// together in one warning.
void ChoiceCommands::addToCompare(Library library, const QList<QByteArray>& files)
{
    CompareWindow& compare = compareWindow();
    QStringList failures;
    for (const QByteArray& file : files) {
        try {
            compare.addSection(library, file, thicknessFor(library));
        } catch (const CompareError& error) {
            failures << error.message();
        }
    }
    // Runs before the warning, and also when the list is empty or every entry failed.
    openCompare();
    if (!failures.isEmpty())
        session_.prompts().showWarning(failures.join(u'\n'));
}

void ChoiceCommands::openCompare()
{
    CompareWindow& compare = compareWindow();
    // show() alone would leave a window that is already open behind the others.
    compare.show();
    compare.raise();
    compare.activateWindow();
}

void ChoiceCommands::sectionChanged()
{
    if (!compareWindow_)
        return;
    if (session_.hasName())
        compareWindow_->setSectionOnShow(session_.displayName(), shownSectionPoints(session_.tables()));
    else
        compareWindow_->clearSectionOnShow();
}

void ChoiceCommands::libraryChanged()
{
    if (compareWindow_)
        compareWindow_->reloadFiles();
    if (figures_)
        figures_->refresh();
}

// ---------------------------------------------------------------- figures

FiguresModel& ChoiceCommands::figures()
{
    if (!figures_) {
        const NativePath root = browser_.panelOf(Library::Normal).folder().folder();
        // The model starts with the thickness of this moment; thicknessChanged() passes on later
        // ones.
        figures_ = new FiguresModel(root, double(thicknessEdit_.value()), figuresCachePath(), this);
        connect(figures_, &FiguresModel::measuringProgress, this, &ChoiceCommands::showMeasuring);
        connect(figures_, &FiguresModel::measuringFinished, measuring_, &QWidget::hide);
        // The message stays in the status bar until later progress replaces it or a finished run
        // hides it.
        connect(figures_, &FiguresModel::measuringFailed, this, [this](const QString& message) {
            measuring_->setText(message);
            measuring_->show();
        });
    }
    return *figures_;
}

void ChoiceCommands::startMeasuring()
{
    // A direct call makes a pending delayed start needless.
    measuringDelay_->stop();
    figures();
}

void ChoiceCommands::startMeasuringSoon()
{
    // Another call while the timer runs starts the wait afresh: calls at 0 and 1500 ms lead to one
    // start at 3500 ms. Once the model exists there is nothing left to start.
    if (!figures_)
        measuringDelay_->start();
}

void ChoiceCommands::showMeasuring(int done, int total)
{
    measuring_->setText(tr("Measuring the library: %1 of %2").arg(done).arg(total));
    measuring_->show();
}

void ChoiceCommands::thicknessChanged()
{
    if (figures_)
        figures_->setOriginalThickness(double(thicknessEdit_.value()));
}

void ChoiceCommands::polarsComputed()
{
    if (finder_)
        finder_->refreshAeroFigures();
}

void ChoiceCommands::openFinder()
{
    if (!finder_) {
        finder_ = new FiguresFinder(&figures(), window_);
        connect(finder_, &FiguresFinder::showWanted, this, &ChoiceCommands::showWanted);
        connect(finder_, &FiguresFinder::analyseWanted, this, &ChoiceCommands::analyseWanted);
        connect(finder_, &FiguresFinder::compareWanted, this, [this](const QList<FiguresChoice>& choices) {
            // addToCompare() takes one library at a time, so the choices are split, keeping their
            // order within each. Original a, Normal b, Original c becomes Normal (b), then
            // Original (a, c). Failures in both libraries give two warnings.
            for (const Library library : {Library::Normal, Library::Original}) {
                QList<QByteArray> files;
                for (const FiguresChoice& choice : choices)
                    if (choice.library == library)
                        files << choice.fileName;
                // addToCompare() opens the window even for an empty list, so a library without
                // choices is left out.
                if (!files.isEmpty())
                    addToCompare(library, files);
            }
        });
    }
    finder_->show();
    finder_->raise();
    finder_->activateWindow();
}
