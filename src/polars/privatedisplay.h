#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

// An X display of the engine's own: an Xvfb server that nobody sees, started
// on a free display number (Xvfb picks it and reports it through -displayfd)
// and ended with the object. Debian's XFOIL cannot run without a display, and
// with one of its own it never opens windows on the user's desktop.
//
// XFOIL asks the server for the "6x12" font, which Xvfb lacks unless the X
// font packages are installed; the display's font path therefore also holds a
// folder of the object's own that names "6x12" as an alias of Xvfb's built-in
// fixed font.
class PrivateDisplay : public QObject {
    Q_OBJECT
public:
    explicit PrivateDisplay(QString xvfbProgram, QObject* parent = nullptr);
    ~PrivateDisplay() override;

    // Starts the server; ready() or failed() follows, never both.
    void start();
    // ":N" once ready, else empty.
    QString display() const { return display_; }

    // The Xvfb on PATH, empty when it is not installed.
    static QString findXvfb();

signals:
    void ready(const QString& display);
    void failed(const QString& reason);

private:
    void readNumber();
    void fail(const QString& reason);
    bool writeFontAlias();

    QString program_;
    QProcess process_;
    QTemporaryDir fonts_;
    QTimer startLimit_;
    QByteArray printed_;
    QString display_;
    bool done_ = false;
};

// How much lower the engine's processes (XFOIL and its private display) run
// than the program (nice(2) steps): the window wins the processor whenever it
// has work, they still get a fair share beside other busy programs.
constexpr int kEngineNiceness = 10;

// What a child process of the engine does before it runs its program: it
// lowers its priority by kEngineNiceness, starts a process group of its own
// when asked (so that a stopped job ends with everything it started), and is
// killed when the thread that started it ends, so that a program that is
// killed leaves no XFOIL or Xvfb running (a hung XFOIL would spin on).
std::function<void()> engineChildSetup(bool ownProcessGroup);

// Kills a process that is still running and reaps it, for the destructors of
// the engine's parts: a process killed with SIGKILL ends at once, so the wait
// is only for the system to report it (a killed XFOIL or Xvfb does not run on).
void endProcess(QProcess& process);
