/*
 * Runs an Xvfb server as a child process and reports the outcome once, through ready() or
 * failed(). start() writes the font folder and launches the server; what follows arrives through
 * the event loop as the server's output, its end, a failed start or the time limit. The flag done_
 * lets the first of these decide and makes the later ones harmless. The two free functions at the
 * end serve any child process of the engine.
 */
#include "polars/privatedisplay.h"

#include <QFile>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int kStartLimitMs = 15000;

// QFile buffers what it writes, so the flush is part of the check: without it a full disk could go
// unnoticed here.
bool writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
}

} // namespace

PrivateDisplay::PrivateDisplay(QString xvfbProgram, QObject* parent) : QObject(parent), program_(std::move(xvfbProgram))
{
    startLimit_.setSingleShot(true);
    connect(&startLimit_, &QTimer::timeout, this,
            [this] { fail(tr("the private X display (Xvfb) did not start within 15 s")); });
    connect(&process_, &QProcess::readyReadStandardOutput, this, &PrivateDisplay::readNumber);
    // Only a failed start is handled here, because QProcess emits no finished() for it; a crash
    // does emit finished() and is reported there.
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            fail(tr("the private X display (Xvfb) could not be started: %1").arg(process_.errorString()));
    });
    connect(&process_, &QProcess::finished, this, [this](int code) {
        const QByteArray said = process_.readAllStandardError().trimmed().split('\n').constLast();
        fail(tr("the private X display (Xvfb) stopped (exit code %1): %2").arg(code).arg(QString::fromLocal8Bit(said)));
    });
}

// The signals are cut off first: waiting below could otherwise deliver finished() to fail(), which
// would emit from an object being destroyed.
PrivateDisplay::~PrivateDisplay()
{
    // SIGTERM lets the server remove its socket and lock file; one that does
    // not end at once is killed.
    process_.disconnect(this);
    if (process_.state() == QProcess::Running) {
        process_.terminate();
        process_.waitForFinished(1000);
    }
    endProcess(process_);
}

QString PrivateDisplay::findXvfb() { return QStandardPaths::findExecutable(QStringLiteral("Xvfb")); }

bool PrivateDisplay::writeFontAlias()
{
    // A fonts.dir file begins with the number of fonts it lists: none here, since the folder only
    // adds an alias.
    return fonts_.isValid() && writeText(fonts_.filePath(QStringLiteral("fonts.dir")), "0\n") &&
        writeText(fonts_.filePath(QStringLiteral("fonts.alias")),
                  "6x12 -misc-fixed-medium-r-semicondensed--13-120-75-75-c-60-iso8859-1\n");
}

void PrivateDisplay::start()
{
    if (!writeFontAlias()) {
        // Queued, so that failed() comes after start() has returned and not from inside the call.
        QMetaObject::invokeMethod(
            this, [this] { fail(tr("the private X display's font folder cannot be written")); }, Qt::QueuedConnection);
        return;
    }
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    // XFOIL draws its plots on this display as it computes: the server runs
    // as low as XFOIL, so that it does not slow the window either.
    process_.setChildProcessModifier(engineChildSetup(false));
    startLimit_.start(kStartLimitMs);
    process_.start(program_,
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("1024x768x24"), QStringLiteral("-fp"),
                    QStringLiteral("built-ins,") + fonts_.path()});
}

void PrivateDisplay::readNumber()
{
    // The number may come in pieces, so nothing is read before the newline: of "1" and then "0\n",
    // the first call waits and the second gives ":10".
    printed_ += process_.readAllStandardOutput();
    if (done_ || !printed_.contains('\n'))
        return;
    bool ok = false;
    const int number = printed_.left(printed_.indexOf('\n')).trimmed().toInt(&ok);
    if (!ok || number < 0)
        return fail(tr("the private X display (Xvfb) gave no display number"));
    done_ = true;
    startLimit_.stop();
    display_ = QStringLiteral(":%1").arg(number);
    emit ready(display_);
}

void PrivateDisplay::fail(const QString& reason)
{
    if (done_)
        return;
    // Set before the kill, so that the finished() it causes cannot report a second reason.
    done_ = true;
    startLimit_.stop();
    if (process_.state() != QProcess::NotRunning)
        process_.kill();
    emit failed(reason);
}

void endProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(1000);
}

std::function<void()> engineChildSetup(bool ownProcessGroup)
{
    // Taken before the fork. If the parent ends before the child asks for its death signal, the
    // child gets another parent and getppid() no longer matches.
    const pid_t parent = ::getpid();
    return [parent, ownProcessGroup] {
        if (ownProcessGroup)
            ::setpgid(0, 0);
        [[maybe_unused]] const int niceness = ::nice(kEngineNiceness);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) // the program ended before the line above
            ::_exit(127);
    };
}
