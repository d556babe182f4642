#pragma once

#include "base/nativepath.h"
#include "polars/polarengine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <map>
#include <optional>
#include <vector>

// A section file of a library run: the name it is listed with and its path.
struct LibraryRunEntry {
    QString label;
    NativePath path;
};

// Every section file of a library folder (entries ending in suffix, ".dat"),
// in the order the library lists them, each labelled with its file name.
std::vector<LibraryRunEntry> libraryRunEntries(const NativePath& folder, const QByteArray& suffix);

// The seconds a run has left at the pace of the polars computed so far
// (those from the cache cost nothing and are not counted); nothing before
// the first computed one.
std::optional<double> estimateSecondsLeft(int computed, double elapsedSeconds, int left);
// "about 4 min left", "about 40 s left".
QString timeLeftText(double seconds);

// The polars of a whole library (or of the figures search's results) at one
// set of settings, without widgets. The files are read and handed to the
// engine a few at a time from the event loop, so a window stays responsive
// while hundreds are queued; the engine runs them on all its processes and
// answers from its cache what it computed before, so a run started again
// after a cancel resumes where it stopped. Every job that failed or missed
// angles is listed with its reason.
class LibraryRun : public QObject {
    Q_OBJECT
public:
    struct Problem {
        QString label;
        double reynolds = 0;
        QString reason;
        bool failed = false; // no polar at all (else: some angles missing)
    };

    explicit LibraryRun(PolarEngine& engine, QObject* parent = nullptr);
    ~LibraryRun() override;

    // Ends a run still going and starts this one.
    void start(std::vector<LibraryRunEntry> entries, const PolarSettings& settings);
    void cancel();

    bool isRunning() const { return running_; }
    bool wasCancelled() const { return cancelled_; }
    int total() const { return total_; }
    int finished() const { return finished_; }
    int fromCache() const { return fromCache_; }
    const std::vector<Problem>& problems() const { return problems_; }
    std::optional<double> secondsLeft() const;
    // "120 of 400 polars (35 from the cache), 2 failed · about 4 min left".
    QString progressText() const;

signals:
    void progressChanged();
    void runFinished();

private:
    void queueSome();
    void jobFinished(const PolarResult& result);
    void addProblem(const QString& label, double reynolds, const QString& reason, bool failed);
    void countFinished(int jobs);

    PolarEngine& engine_;
    PolarSettings settings_;
    std::vector<LibraryRunEntry> entries_;
    std::size_t nextEntry_ = 0;
    std::map<int, QString> jobs_; // unfinished job id -> label
    std::vector<Problem> problems_;
    QTimer feeder_;
    QElapsedTimer clock_;
    int total_ = 0;
    int finished_ = 0;
    int fromCache_ = 0;
    bool running_ = false;
    bool cancelled_ = false;
};
