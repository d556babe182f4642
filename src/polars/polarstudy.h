#pragma once

#include "polars/polarcharts.h"
#include "polars/polarengine.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

// A section the Polars window analyses: the section on show or an entry of
// the comparison, with the colour it is drawn in.
struct StudySection {
    PolarSection section;
    QColor colour;
    bool onShow = false;
};

// The Reynolds numbers of a text such as "100000, 300000" (commas or
// semicolons between them, spaces anywhere: "150 000"). Throws VendrelError
// naming a piece that is no number; the range is PolarSettings::problems()'s.
std::vector<double> parseReynoldsNumbers(const QString& text);
// The same numbers as the field shows them: "100000, 300000".
QString reynoldsNumbersText(const std::vector<double>& numbers);

// One row of the study: a section at one Reynolds number, waiting, running
// or done (with the engine's result: its polar, or the reason it failed).
struct StudyRow {
    enum class State { Waiting, Running, Done };
    int jobId = 0;
    QString section;
    QColor colour;
    bool onShow = false;
    double reynolds = 0;
    bool dashed = false;
    State state = State::Waiting;
    std::optional<PolarResult> result;

    QString label() const; // "E387 Re 100000"
    // The result's reason when the job failed or missed angles, else empty.
    QString problem() const;
};

// The polars of a few sections at the window's settings, without widgets:
// run() hands every section at every Reynolds number to the engine and the
// rows follow its signals. A new run cancels what is left of the last one;
// the engine may serve others at the same time (jobs that are not the
// study's own are ignored).
class PolarStudy : public QObject {
    Q_OBJECT
public:
    explicit PolarStudy(PolarEngine& engine, QObject* parent = nullptr);

    void run(const std::vector<StudySection>& sections, const PolarSettings& settings);
    void cancel();

    const std::vector<StudyRow>& rows() const { return rows_; }
    const PolarSettings& settings() const { return settings_; }
    int unfinishedCount() const;
    // "Running NACA 2412 Re 100000 · 3 of 6 polars left", or what the last run gave.
    QString progressText() const;
    // The rows with a polar, for the charts.
    std::vector<PolarSeries> series() const;

    // XFOIL on PATH: without it nothing can run.
    static bool xfoilInstalled();

signals:
    void rowsChanged();

private:
    void jobStarted(int jobId);
    void jobFinished(const PolarResult& result);
    StudyRow* rowOf(int jobId);

    PolarEngine& engine_;
    PolarSettings settings_;
    std::vector<StudyRow> rows_;
};
