#pragma once

#include "library/sectionfile.h"
#include "polars/polarcache.h"
#include "polars/polarsettings.h"
#include "polars/xfoilscript.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <optional>

// One XFOIL process for one section at one Reynolds number, in a temporary
// folder of its own: the section file is written there, the commands go to
// the standard input, and the polar and Cp files are read back once XFOIL
// ends. Nothing waits on the process: a time limit ends a job that runs too
// long, a watchdog one that prints nothing for a while (killed by its process
// id, with the process group it leads), and finished() reports what it gave.
class XfoilRun : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        QString failure;                   // why XFOIL gave no usable result (empty: it ended normally)
        std::optional<XfoilOutput> output; // the files it wrote, also after a failure when there are any
    };

    XfoilRun(QString program, QString display, QByteArray sectionName, std::vector<SectionPoint> points,
             const PolarSettings& settings, double reynolds, QObject* parent = nullptr);
    ~XfoilRun() override;

    void start();
    // Kills the process; finished() follows with the failure "cancelled".
    void cancel();
    // Stops XFOIL where it is (its whole process group) or lets it go on;
    // the time limit and the watchdog stand still while it is held.
    void setHeld(bool held);

signals:
    void finished(const XfoilRun::Outcome& outcome);

private:
    void killProcess();
    void readOutput();
    void watchdogExpired();
    void end(const QString& failure);
    void processEnded(int exitCode, QProcess::ExitStatus status);
    std::optional<XfoilOutput> readFiles() const;
    QString stopReason(int exitCode, QProcess::ExitStatus status) const;

    QString program_;
    QString display_;
    QByteArray sectionName_;
    std::vector<SectionPoint> points_;
    PolarSettings settings_;
    XfoilScript script_;
    QTemporaryDir folder_;
    QProcess process_;
    QTimer timeLimit_;
    QTimer watchdog_;
    std::optional<double> cpuAtLastOutput_; // XFOIL's processor time when it last printed
    bool held_ = false;
    int timeLeftMs_ = 0; // of the time limit, while held
    QByteArray printedTail_; // the last lines XFOIL printed, for the reason of a failure
    QString killReason_;     // set when the engine ended the process
    bool ended_ = false;
};
