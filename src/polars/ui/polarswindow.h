#pragma once

#include "base/nativepath.h"
#include "polars/libraryrun.h"
#include "polars/polarcharts.h"
#include "polars/polarengine.h"
#include "polars/polarstudy.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FormStorage;
class Prompts;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableWidget;
class ZoomPlot;

// The Polars window: a non-modal window with the analysis settings, the
// charts Cl(α), Cl(Cd), Cm(α), Cl/Cd(α) and Cp(x) of the section on show and
// of every section of the comparison (in their compare colours), a table of
// each polar's figures (or the reason its job failed), the progress of the
// jobs, and the progress of a library run. The settings, place and size are
// kept in the store section "PolarsWindow". Everything runs in the engine's
// processes: the window only follows its signals.
class PolarsWindow : public QWidget {
    Q_OBJECT
public:
    using PromptsSource = std::function<Prompts&()>;
    PolarsWindow(const NativePath& normalFolder, const NativePath& originalFolder, PromptsSource prompts,
                 QWidget* parent = nullptr);
    ~PolarsWindow() override;

    // The section the main window shows, or none. A new section runs again
    // when the window is shown and has run before.
    void setSectionOnShow(const QString& name, std::vector<SectionPoint> points);
    void clearSectionOnShow();

    // The settings as the controls give them. Throws VendrelError for a
    // setting that cannot be read or run (the message names every problem).
    PolarSettings settings() const;

    // Runs the settings for the section on show and the comparison. Says why
    // and runs nothing when XFOIL is missing or a setting is wrong.
    void run();
    void cancel();
    // Runs the settings for every section file given (a library, or the
    // figures search's results); the window shows its progress.
    void analyseLibrary(std::vector<LibraryRunEntry> entries);

    // Throw CompareError or SaveError when the file cannot be made or written.
    void exportPicture(const QString& fileName) const;
    void exportCsv(const QString& fileName) const;

    const PolarStudy& study() const { return study_; }
    const LibraryRun& libraryRun() const { return libraryRun_; }
    PolarEngine& engine() { return engine_; }
    ZoomPlot* chartPlot(PolarChart chart) const { return plots_[std::size_t(chart)]; }
    QString progressText() const;

signals:
    // A library run ended (done or cancelled): the figures search may show what it cached.
    void libraryRunFinished();

private:
    QWidget* makeSettings();
    QWidget* makeCharts();
    QWidget* makeLibraryBox();
    QDoubleSpinBox* addSpin(const char* name, double low, double high, double step, int decimals, double value);
    void keepSettings();
    std::vector<StudySection> studySections();
    bool canRun();
    void showStudy();
    void showCharts();
    void fillTable();
    void scheduleLibraryProgress();
    void showLibraryProgress();
    void chooseExport(const QString& caption, const QString& suggestedName, const QString& filter,
                      void (PolarsWindow::*write)(const QString&) const);
    void showMessage(const QString& text);

    NativePath normalFolder_;
    NativePath originalFolder_;
    PromptsSource prompts_;
    std::optional<StudySection> onShow_;
    PolarEngine engine_;
    PolarStudy study_;
    LibraryRun libraryRun_;

    QLineEdit* reynolds_ = nullptr;
    QDoubleSpinBox* mach_ = nullptr;
    QDoubleSpinBox* ncrit_ = nullptr;
    QDoubleSpinBox* alphaFrom_ = nullptr;
    QDoubleSpinBox* alphaTo_ = nullptr;
    QDoubleSpinBox* alphaStep_ = nullptr;
    QCheckBox* tripTopBox_ = nullptr;
    QDoubleSpinBox* tripTop_ = nullptr;
    QCheckBox* tripBottomBox_ = nullptr;
    QDoubleSpinBox* tripBottom_ = nullptr;
    QCheckBox* repanel_ = nullptr;
    QDoubleSpinBox* pressureAlpha_ = nullptr;
    std::vector<QDoubleSpinBox*> spins_;
    QPushButton* runButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QLabel* progress_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QTabWidget* charts_ = nullptr;
    std::array<ZoomPlot*, kPolarChartCount> plots_{};
    QTableWidget* table_ = nullptr;
    QGroupBox* libraryBox_ = nullptr;
    QLabel* libraryProgress_ = nullptr;
    QProgressBar* libraryBar_ = nullptr;
    QListWidget* libraryProblems_ = nullptr;
    bool libraryProgressDue_ = false;
    std::unique_ptr<FormStorage> storage_; // destroyed before the controls it reads
};
