/*
 * Runs an import from the command line and turns its result into an exit code. The arguments
 * become a flat list of sources, and importFiles calls back after each one, where the outcome is
 * both tallied and printed, so the exit code rests on the same outcomes the user saw.
 */
#include "import/importcommand.h"

#include "import/importtexts.h"
#include "import/libraryimport.h"


namespace {

constexpr int kRefusedExit = 1;
constexpr int kUsageExit = 2;

QString withNote(const ImportOutcome& outcome)
{
    return outcome.note.isEmpty() ? QString() : QStringLiteral(", ") + outcome.note;
}

QString outcomeLine(const ImportOutcome& outcome)
{
    switch (outcome.kind) {
    case ImportOutcome::Kind::Added:
        return ::ImportTexts::tr("%1: added as %2%3").arg(outcome.source, outcome.fileName, withNote(outcome));
    case ImportOutcome::Kind::Replaced:
        return ::ImportTexts::tr("%1: replaced %2%3").arg(outcome.source, outcome.fileName, withNote(outcome));
    case ImportOutcome::Kind::Skipped:
        return ::ImportTexts::tr("%1: skipped, %2 is already in the library").arg(outcome.source, outcome.fileName);
    case ImportOutcome::Kind::Refused:
        break;
    }
    return ::ImportTexts::tr("%1: refused: %2").arg(outcome.source, outcome.reason);
}

} // namespace

int importCommand(const QStringList& files, const QString& normalDir, bool replace, QTextStream& out,
                  QTextStream& err)
{
    const QStringList sources = importSourceFiles(files);
    // Also empty when the arguments are folders with no files directly in them; nothing is
    // imported then.
    if (sources.isEmpty()) {
        err << ::ImportTexts::tr("vendrel --import: no section files given") << '\n';
        err.flush();
        return kUsageExit;
    }
    // Ignores both names and gives one answer for the whole run, so KeepBoth cannot come from
    // here.
    const auto resolve = [replace](const QString&, const QString&) {
        return replace ? CollisionChoice::Replace : CollisionChoice::Skip;
    };
    ImportTally tally;
    importFiles(sources, normalDir, resolve, [&](const ImportOutcome& outcome, qsizetype, qsizetype) {
        tally.add(outcome);
        out << outcomeLine(outcome) << '\n';
        // Shows each line as soon as its file is done, not at the end of a long import.
        out.flush();
    });
    return tally.refusedCount() > 0 ? kRefusedExit : 0;
}
