#include "import/importcommand.h"

#include "import/libraryimport.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kRefusedExit = 1;
constexpr int kUsageExit = 2;

QString outcomeLine(const ImportOutcome& outcome)
{
    switch (outcome.kind) {
    case ImportOutcome::Kind::Added:
        return QStringLiteral("%1: added as %2").arg(outcome.source, outcome.fileName);
    case ImportOutcome::Kind::Replaced:
        return QStringLiteral("%1: replaced %2").arg(outcome.source, outcome.fileName);
    case ImportOutcome::Kind::Skipped:
        return QStringLiteral("%1: skipped, %2 is already in the library").arg(outcome.source, outcome.fileName);
    case ImportOutcome::Kind::Refused:
        break;
    }
    return QStringLiteral("%1: refused: %2").arg(outcome.source, outcome.reason);
}

} // namespace

int importCommand(const QStringList& files, const QString& normalDir, bool replace, QTextStream& out,
                  QTextStream& err)
{
    const QStringList sources = importSourceFiles(files);
    if (sources.isEmpty()) {
        err << "vendrel --import: no section files given\n";
        err.flush();
        return kUsageExit;
    }
    const auto resolve = [replace](const QString&, const QString&) {
        return replace ? CollisionChoice::Replace : CollisionChoice::Skip;
    };
    ImportTally tally;
    for (const QString& source : sources) {
        const ImportOutcome outcome = importSectionFile(source, normalDir, resolve);
        tally.add(outcome);
        out << outcomeLine(outcome) << '\n';
    }
    out.flush();
    return tally.refusedCount() > 0 ? kRefusedExit : 0;
}

std::optional<int> runImportCommandLine(const QStringList& arguments, const QString& normalDir, QTextStream& out,
                                        QTextStream& err)
{
    const QStringList rest = arguments.mid(1);
    if (!rest.contains(QStringLiteral("--import")))
        return std::nullopt;
    bool replace = false;
    bool filesOnly = false; // after "--", every argument is a file
    QStringList files;
    for (const QString& argument : rest) {
        if (!filesOnly && argument == QStringLiteral("--import"))
            continue;
        if (!filesOnly && argument == QStringLiteral("--replace")) {
            replace = true;
        } else if (!filesOnly && argument == QStringLiteral("--")) {
            filesOnly = true;
        } else if (!filesOnly && argument.startsWith(u'-') && argument.size() > 1) {
            err << "vendrel --import: unknown option " << argument << "\n"
                << "usage: vendrel --import [--replace] FILE...\n";
            err.flush();
            return kUsageExit;
        } else {
            files << argument;
        }
    }
    return importCommand(files, normalDir, replace, out, err);
}

std::optional<int> importFromCommandLine(int& argc, char** argv)
{
    if (std::none_of(argv + 1, argv + argc, [](const char* argument) { return std::strcmp(argument, "--import") == 0; }))
        return std::nullopt;
    std::optional<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runImportCommandLine(QCoreApplication::arguments(), QCoreApplication::applicationDirPath() + "/Data", out,
                                err);
}
