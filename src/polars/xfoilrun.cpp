#include "polars/xfoilrun.h"
#include "polars/polarstexts.h"

#include "base/errors.h"
#include "polars/privatedisplay.h"

#include <QFile>
#include <QProcessEnvironment>

#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace {

// The processor time (user and system) a process has used so far, from
// /proc; absent when it cannot be read (the process is gone).
std::optional<double> processorSeconds(qint64 pid)
{
    if (pid <= 0)
        return std::nullopt;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = stat.readAll();
    // The fields after the command name in parentheses (which may hold
    // blanks): state is the first, utime the 12th and stime the 13th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    static const double ticks = double(::sysconf(_SC_CLK_TCK));
    return (fields[11].toDouble() + fields[12].toDouble()) / ticks;
}

constexpr qsizetype kKeptOutput = 16 * 1024;

std::optional<QByteArray> readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

QString lastLine(const QByteArray& text)
{
    const QList<QByteArray> lines = text.trimmed().split('\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (!line->trimmed().isEmpty())
            return QString::fromLocal8Bit(line->trimmed());
    }
    return PolarsTexts::tr("it printed nothing");
}

// The name line of the file XFOIL loads. XFOIL takes a file whose first line
// reads as two numbers for one without a name, and keeps only 80 characters
// of it; an empty name or one of numbers gets a word before it.
QByteArray xfoilNameLine(const QByteArray& name)
{
    const QList<QByteArray> words = name.simplified().split(' ');
    bool firstIsNumber = false;
    words.value(0).toDouble(&firstIsNumber);
    if (name.trimmed().isEmpty() || firstIsNumber)
        return ("section " + name.simplified()).left(80);
    return name.simplified().left(80);
}

QString secondsText(double seconds) { return QString::number(seconds, 'g', 4); }

} // namespace

XfoilRun::XfoilRun(QString program, QString display, QByteArray sectionName, std::vector<SectionPoint> points,
                   const PolarSettings& settings, double reynolds, QObject* parent)
    : QObject(parent),
      program_(std::move(program)),
      display_(std::move(display)),
      sectionName_(xfoilNameLine(sectionName)),
      points_(std::move(points)),
      settings_(settings),
      script_(xfoilScript(settings, reynolds))
{
    timeLimit_.setSingleShot(true);
    watchdog_.setSingleShot(true);
    connect(&timeLimit_, &QTimer::timeout, this, [this] {
        killReason_ = tr("timed out (over %1 s)").arg(secondsText(settings_.timeLimitSeconds));
        killProcess();
    });
    connect(&watchdog_, &QTimer::timeout, this, &XfoilRun::watchdogExpired);
    connect(&process_, &QProcess::readyReadStandardOutput, this, &XfoilRun::readOutput);
    connect(&process_, &QProcess::finished, this, &XfoilRun::processEnded);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end(tr("XFOIL could not be started: %1").arg(process_.errorString()));
    });
}

XfoilRun::~XfoilRun()
{
    process_.disconnect(this);
    if (process_.state() != QProcess::NotRunning)
        killProcess();
    endProcess(process_);
}

void XfoilRun::start()
{
    if (ended_)
        return;
    try {
        if (!folder_.isValid())
            throw SaveError(tr("no temporary folder for XFOIL: %1").arg(folder_.errorString()));
        writeSectionFile(NativePath::fromText(folder_.filePath(script_.sectionFile)), sectionName_, points_);
    } catch (const VendrelError& error) {
        QMetaObject::invokeMethod(
            this, [this, message = error.message()] { end(message); }, Qt::QueuedConnection);
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    // gfortran buffers its output into a pipe; unbuffered, every line XFOIL
    // prints reaches the watchdog as it goes.
    environment.insert(QStringLiteral("GFORTRAN_UNBUFFERED_PRECONNECTED"), QStringLiteral("y"));
    process_.setProcessEnvironment(environment);
    process_.setWorkingDirectory(folder_.path());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // A group of its own, so that ending the job ends everything it started;
    // a lower priority, so that the window (and the rest of the desktop)
    // stays quick while XFOIL runs on every core.
    process_.setChildProcessModifier(engineChildSetup(true));
    connect(&process_, &QProcess::started, this, [this] {
        process_.write(script_.commands);
        process_.closeWriteChannel(); // XFOIL stops at the end of its input whatever it was asking
    });
    timeLimit_.start(int(settings_.timeLimitSeconds * 1000));
    connect(&process_, &QProcess::started, this, [this] { cpuAtLastOutput_ = processorSeconds(process_.processId()); });
    watchdog_.start(int(settings_.stallSeconds * 1000));
    process_.start(program_, {});
}

void XfoilRun::cancel()
{
    if (ended_)
        return;
    killReason_ = cancelledText();
    if (process_.state() == QProcess::NotRunning)
        end(killReason_);
    else
        killProcess();
}

void XfoilRun::setHeld(bool held)
{
    const qint64 id = process_.processId();
    if (ended_ || held == held_ || id <= 0)
        return;
    held_ = held;
    ::kill(-pid_t(id), held ? SIGSTOP : SIGCONT);
    if (held) {
        timeLeftMs_ = std::max(0, timeLimit_.remainingTime());
        timeLimit_.stop();
        watchdog_.stop();
    } else {
        timeLimit_.start(timeLeftMs_);
        watchdog_.start(int(settings_.stallSeconds * 1000));
    }
}

void XfoilRun::killProcess()
{
    // XFOIL leads a process group of its own: a wrapper script named xfoil
    // is ended with whatever it started.
    if (const qint64 id = process_.processId(); id > 0)
        ::kill(-pid_t(id), SIGKILL);
    process_.kill();
}

void XfoilRun::readOutput()
{
    printedTail_ += process_.readAllStandardOutput();
    if (printedTail_.size() > 2 * kKeptOutput)
        printedTail_ = printedTail_.right(kKeptOutput);
    if (!ended_ && watchdog_.isActive()) {
        cpuAtLastOutput_ = processorSeconds(process_.processId());
        watchdog_.start(int(settings_.stallSeconds * 1000));
    }
}

// XFOIL is taken for hung when it has computed for the watchdog's time
// without printing a line (it spins when a boundary layer goes to
// infinity). Its own processor time is what counts, not the clock's: on a
// busy machine XFOIL, at a lower priority, may wait long for its share, and
// one that waits without computing is left to the time limit.
void XfoilRun::watchdogExpired()
{
    const std::optional<double> now = processorSeconds(process_.processId());
    const double computed = now && cpuAtLastOutput_ ? *now - *cpuAtLastOutput_ : settings_.stallSeconds;
    if (computed < settings_.stallSeconds) {
        watchdog_.start(int(std::max(1.0, settings_.stallSeconds - computed) * 1000));
        return;
    }
    killReason_ = tr("timed out (XFOIL printed nothing for %1 s)").arg(secondsText(settings_.stallSeconds));
    killProcess();
}

std::optional<XfoilOutput> XfoilRun::readFiles() const
{
    const auto polar = readWhole(folder_.filePath(script_.polarFile));
    if (!polar)
        return std::nullopt;
    XfoilOutput output;
    output.polarFile = *polar;
    for (const auto& file : script_.pressureFiles) {
        if (const auto content = readWhole(folder_.filePath(file.fileName)))
            output.pressures.push_back({file.alpha, file.viscous, *content});
    }
    return output;
}

QString XfoilRun::stopReason(int exitCode, QProcess::ExitStatus status) const
{
    if (!killReason_.isEmpty())
        return killReason_;
    if (printedTail_.contains("SIGFPE") || printedTail_.contains("Floating point exception"))
        return tr("XFOIL stopped: floating-point exception");
    if (printedTail_.contains("Cannot open display"))
        return tr("XFOIL stopped: it cannot open the X display %1").arg(display_);
    if (status == QProcess::CrashExit)
        return tr("XFOIL stopped: it crashed (%1)").arg(lastLine(printedTail_));
    if (exitCode != 0)
        return tr("XFOIL stopped with exit code %1: %2").arg(exitCode).arg(lastLine(printedTail_));
    return {};
}

void XfoilRun::processEnded(int exitCode, QProcess::ExitStatus status)
{
    readOutput();
    QString failure = stopReason(exitCode, status);
    if (failure.isEmpty() && !QFile::exists(folder_.filePath(script_.polarFile)))
        failure = tr("XFOIL wrote no polar: %1").arg(lastLine(printedTail_));
    end(failure);
}

void XfoilRun::end(const QString& failure)
{
    if (ended_)
        return;
    ended_ = true;
    timeLimit_.stop();
    watchdog_.stop();
    Outcome outcome{failure, failure == cancelledText() ? std::nullopt : readFiles()};
    emit finished(outcome);
}
