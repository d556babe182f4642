// Jobs that go wrong end with their reason: a stand-in for xfoil first on
// PATH that hangs or crashes, and no xfoil at all.

#include "geometry/nacaformula.h"
#include "polars/polarrun.h"
#include "polars/privatedisplay.h"

#include <QFile>
#include <QStandardPaths>
#include <QProcess>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// PATH with a folder of its own first (or alone) for the time of a test.
class PathWithFolder {
public:
    explicit PathWithFolder(bool keepRest) : saved_(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(folder_.path()) + (keepRest ? ":" + saved_ : QByteArray()));
    }
    ~PathWithFolder() { qputenv("PATH", saved_); }
    void addProgram(const QString& name, const QByteArray& script) const
    {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script);
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

private:
    QTemporaryDir folder_;
    QByteArray saved_;
};

struct FakeCase {
    const char* name;
    QByteArray script;
    const char* reasonStart;
};

class FakeXfoilTest : public ::testing::TestWithParam<FakeCase> {};

TEST_P(FakeXfoilTest, EndsTheJobWithItsReason)
{
    const PathWithFolder path(true);
    path.addProgram(QStringLiteral("xfoil"), GetParam().script);
    PolarRun run;
    PolarSettings settings = leanSettings(0, 2, 1, 1e6);
    settings.timeLimitSeconds = 3;
    settings.stallSeconds = 1;
    const PolarResult result =
        run.runOne({QStringLiteral("naca0012"), "NACA 0012", NacaFormula{}.points(40)}, settings);
    EXPECT_EQ(result.status, PolarResult::Status::Failed);
    EXPECT_TRUE(result.reason.startsWith(QLatin1String(GetParam().reasonStart))) << result.reason.toStdString();
    EXPECT_EQ(run.engine().unfinishedCount(), 0);
}

const FakeCase fakeCases[] = {
    {"hung", "#!/bin/sh\necho '       XFOIL         Version 6.99'\nexec sleep 600\n", "timed out"},
    {"crashing",
     "#!/bin/sh\necho '       XFOIL         Version 6.99'\n"
     "echo 'Program received signal SIGFPE: Floating-point exception - erroneous arithmetic operation.' >&2\n"
     "kill -FPE $$\n",
     "XFOIL stopped: floating-point exception"},
    {"quitting", "#!/bin/sh\necho '       XFOIL         Version 6.99'\necho 'cannot read the file' \nexit 3\n",
     "XFOIL stopped with exit code 3: cannot read the file"},
};

INSTANTIATE_TEST_SUITE_P(Fakes, FakeXfoilTest, ::testing::ValuesIn(fakeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// XFOIL that hangs after some angles (it does, on a boundary layer gone to
// infinity): the job ends on the watchdog and keeps the angles it wrote.
TEST(StoppedXfoilTest, KeepsTheAnglesWrittenBeforeItStopped)
{
    const PathWithFolder path(true);
    path.addProgram(QStringLiteral("xfoil"),
                    "#!/bin/sh\necho '       XFOIL         Version 6.99'\n[ -f section.dat ] || exit 0\n"
                    "printf '  alpha CL CD CDp CM Top_Xtr Bot_Xtr\\n ------ --\\n"
                    "   0.000 0.2500 0.00600 0.00100 -0.0500 0.6000 0.7000\\n"
                    "   1.000 0.3600 0.00620 0.00110 -0.0510 0.5000 0.8000\\n' > polar.txt\n"
                    "exec sleep 600\n");
    PolarRun run;
    PolarSettings settings = leanSettings(0, 2, 1, 1e6);
    settings.timeLimitSeconds = 3;
    const PolarResult result =
        run.runOne({QStringLiteral("naca0012"), "NACA 0012", NacaFormula{}.points(40)}, settings);
    EXPECT_EQ(result.status, PolarResult::Status::Partial);
    EXPECT_TRUE(result.reason.startsWith(QLatin1String("timed out"))) << result.reason.toStdString();
    ASSERT_TRUE(result.polar);
    ASSERT_EQ(result.polar->points.size(), 2u);
    EXPECT_EQ(result.polar->points[1].texts.front(), "1.000");
}

// The watchdog counts XFOIL's own processor time: one that computes without
// printing is ended; one that waits as long without computing (on a busy
// machine, for its share) is not.
TEST(WatchdogTest, EndsAJobThatComputesWithoutPrintingButNotOneThatWaits)
{
    const PathWithFolder path(true);
    PolarSettings settings = leanSettings(0, 2, 1, 1e6);
    settings.stallSeconds = 1;
    settings.timeLimitSeconds = 20;
    const PolarSection section{QStringLiteral("naca0012"), "NACA 0012", NacaFormula{}.points(40)};
    const QByteArray start = "#!/bin/sh\necho '       XFOIL         Version 6.99'\n[ -f section.dat ] || exit 0\n";

    path.addProgram(QStringLiteral("xfoil"), start + "while :; do :; done\n");
    const PolarResult spinning = PolarRun().runOne(section, settings);
    EXPECT_EQ(spinning.reason, QStringLiteral("timed out (XFOIL printed nothing for 1 s)"));

    path.addProgram(QStringLiteral("xfoil"), start + "sleep 3\nprintf '  alpha CL\\n ------ --\\n"
                                                     "   0.000 0.2500 0.00600 0.00100 -0.0500 0.6 0.7\\n"
                                                     "   1.000 0.3600 0.00620 0.00110 -0.0510 0.5 0.8\\n"
                                                     "   2.000 0.4700 0.00640 0.00120 -0.0520 0.4 0.9\\n' > polar.txt\n");
    const PolarResult waiting = PolarRun().runOne(section, settings);
    EXPECT_EQ(waiting.status, PolarResult::Status::Complete) << waiting.reason.toStdString();
}

// A process's state as /proc gives it ('R', 'S', 'T' stopped, 'Z' a zombie),
// 0 when it is gone.
char processState(const QByteArray& pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid.trimmed())));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    return text.at(text.lastIndexOf(')') + 2);
}

// A process that has ended (gone, or a zombie waiting for its parent).
bool hasEnded(const QByteArray& pid)
{
    const char state = processState(pid);
    return state == 0 || state == 'Z';
}

// While the user works in the window, every engine holds its XFOIL processes
// where they are; a while after the last call they go on.
TEST(EngineHoldTest, XfoilStopsWhileHeldAndGoesOnAfter)
{
    const PathWithFolder path(true);
    QTemporaryDir pidFolder;
    const QByteArray pidFile = QFile::encodeName(pidFolder.filePath(QStringLiteral("xfoil")));
    path.addProgram(QStringLiteral("xfoil"), "#!/bin/sh\necho '       XFOIL         Version 6.99'\n"
                                             "[ -f section.dat ] || exit 0\necho $$ > " +
                                                 pidFile + "\nwhile :; do :; done\n"); // one process, no child
    PolarEngine engine(NativePath(), nullptr);
    engine.submit({QStringLiteral("naca0012"), "NACA 0012", NacaFormula{}.points(40)}, leanSettings(0, 2, 1, 1e6));
    QByteArray pid;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            QFile file(QFile::decodeName(pidFile));
            return file.open(QIODevice::ReadOnly) && !(pid = file.readAll().trimmed()).isEmpty();
        },
        10000));

    PolarEngine::holdAllFor(60000);
    EXPECT_TRUE(engine.isHeld());
    EXPECT_TRUE(QTest::qWaitFor([&] { return processState(pid) == 'T'; }, 5000)) << processState(pid);
    PolarEngine::holdAllFor(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !engine.isHeld() && processState(pid) != 'T'; }, 5000))
        << processState(pid);
    engine.cancelAll();
    EXPECT_TRUE(QTest::qWaitFor([&] { return engine.unfinishedCount() == 0; }, 5000));
}

// A program that is killed takes the engine's processes with it: a child
// started as the engine starts XFOIL or Xvfb, by a process that then dies
// without a word (as one killed with SIGKILL does), is gone soon after.
TEST(EngineChildTest, EndsWhenTheProgramThatStartedItIsKilled)
{
    QTemporaryDir folder;
    const QByteArray pidFile = QFile::encodeName(folder.filePath(QStringLiteral("child")));
    const pid_t program = ::fork();
    ASSERT_NE(program, -1);
    if (program == 0) {
        QProcess child;
        child.setChildProcessModifier(engineChildSetup(true));
        child.start(QStringLiteral("sh"), {QStringLiteral("-c"), "echo $$ > " + pidFile + "; exec sleep 600"});
        const bool started = child.waitForStarted(10000);
        for (int i = 0; started && i < 1000 && QFile(QString::fromLocal8Bit(pidFile)).size() == 0; ++i)
            ::usleep(10000);
        ::_exit(started ? 0 : 1); // no destructor runs: the child is left as a killed program leaves it
    }
    int status = 0;
    ASSERT_EQ(::waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    QFile file(QString::fromLocal8Bit(pidFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pid = file.readAll().trimmed();
    ASSERT_FALSE(pid.isEmpty());
    for (int i = 0; i < 200 && !hasEnded(pid); ++i)
        QTest::qWait(50);
    EXPECT_TRUE(hasEnded(pid)) << "process " << pid.toStdString() << " outlived the program that started it";
}

// A wrapper script named xfoil whose program hangs: the time limit ends both.
TEST(HungWrapperTest, TheWrappedProgramEndsWithTheJob)
{
    const PathWithFolder path(true);
    QTemporaryDir pidFolder;
    const QByteArray pidFile = QFile::encodeName(pidFolder.filePath(QStringLiteral("child")));
    path.addProgram(QStringLiteral("xfoil"),
                    "#!/bin/sh\necho ' XFOIL Version 6.99'\nsleep 600 &\necho $! > " + pidFile + "\nwait\n");
    PolarRun run;
    PolarSettings settings = leanSettings(0, 2, 1, 1e6);
    settings.timeLimitSeconds = 2;
    const PolarResult result =
        run.runOne({QStringLiteral("naca0012"), "NACA 0012", NacaFormula{}.points(40)}, settings);
    EXPECT_TRUE(result.reason.startsWith(QLatin1String("timed out"))) << result.reason.toStdString();
    QFile child(QFile::decodeName(pidFile));
    ASSERT_TRUE(child.open(QIODevice::ReadOnly));
    const QByteArray pid = child.readAll();
    EXPECT_TRUE(QTest::qWaitFor([&] { return hasEnded(pid); }, 5000)) << "the wrapped program runs on";
}

TEST(MissingXfoilTest, EveryJobGivesTheInstallHint)
{
    const PathWithFolder path(false); // nothing but an empty folder on PATH
    PolarRun run;
    PolarSettings settings = leanSettings(0, 2, 1, 1e6);
    settings.reynoldsNumbers = {1e5, 3e5};
    for (const PolarResult& result :
         run.run({QStringLiteral("naca0012"), "NACA 0012", NacaFormula{}.points(40)}, settings)) {
        EXPECT_EQ(result.status, PolarResult::Status::Failed);
        EXPECT_EQ(result.reason,
                  QStringLiteral("XFOIL is not installed: install it with 'sudo apt-get install xfoil'"));
    }
}

// XFOIL alone on PATH (no Xvfb) and no DISPLAY: an ssh session without the
// xvfb package.
TEST(NoDisplayTest, JobsSayWhatToInstall)
{
    const QString xfoil = QStandardPaths::findExecutable(QStringLiteral("xfoil"));
    if (xfoil.isEmpty())
        GTEST_SKIP() << "xfoil is not installed";
    const PathWithFolder path(false);
    path.addProgram(QStringLiteral("xfoil"), "#!/bin/sh\nexec " + QFile::encodeName(xfoil) + "\n");
    const QByteArray savedDisplay = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    PolarRun run;
    const PolarResult result =
        run.runOne({QStringLiteral("naca0012"), "NACA 0012", NacaFormula{}.points(40)}, leanSettings(0, 2, 1, 1e6));
    if (!savedDisplay.isEmpty())
        qputenv("DISPLAY", savedDisplay);
    EXPECT_EQ(result.status, PolarResult::Status::Failed);
    EXPECT_EQ(result.reason,
              QStringLiteral("XFOIL needs an X display and none is set: install Xvfb with "
                             "'sudo apt-get install xvfb'"));
    EXPECT_EQ(run.engine().xfoilVersion(), QStringLiteral("6.99")); // the banner needs no display
}

TEST(CancelTest, CancelledJobsEndAsCancelled)
{
    const PathWithFolder path(true);
    path.addProgram(QStringLiteral("xfoil"), "#!/bin/sh\necho ' XFOIL Version 6.99'\nexec sleep 600\n");
    PolarRun run;
    PolarSettings settings = leanSettings(0, 2, 1, 1e6);
    settings.reynoldsNumbers = {1e5, 2e5, 3e5, 4e5, 5e5};
    run.engine().setProcessLimit(2);
    QObject::connect(&run.engine(), &PolarEngine::jobStarted, &run.engine(), [&] { run.engine().cancelAll(); });
    const auto results = run.run({QStringLiteral("naca0012"), "NACA 0012", NacaFormula{}.points(40)}, settings);
    ASSERT_EQ(results.size(), 5u);
    for (const PolarResult& result : results)
        EXPECT_EQ(result.status, PolarResult::Status::Cancelled);
}

} // namespace
