#include "import/ui/importflow.h"

#include "base/prompts.h"
#include "import/libraryimport.h"

#include <QCursor>
#include <QGuiApplication>
#include <optional>

namespace {

// The wait cursor while files are read and written, lifted while a question
// is on the screen; balanced on every path.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

class CursorPause {
public:
    CursorPause() { QGuiApplication::restoreOverrideCursor(); }
    ~CursorPause() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    CursorPause(const CursorPause&) = delete;
    CursorPause& operator=(const CursorPause&) = delete;
};

// Answers collisions, asking until the user says to do the same for the rest.
class CollisionAsker {
public:
    explicit CollisionAsker(Prompts& prompts) : prompts_(prompts) {}

    CollisionChoice ask(const QString& fileName, const QString& freeName, bool moreToCome)
    {
        if (standing_)
            return *standing_;
        const CursorPause pause;
        const CollisionAnswer answer = prompts_.askCollision(fileName, freeName, moreToCome);
        if (answer.forAll)
            standing_ = answer.choice;
        return answer.choice;
    }

private:
    Prompts& prompts_;
    std::optional<CollisionChoice> standing_;
};

void report(Prompts& prompts, const ImportTally& tally, qsizetype fileCount)
{
    if (fileCount > 1)
        prompts.showImportReport(tally.summary(), tally.refused());
    else if (tally.refusedCount() > 0)
        prompts.showImportReport(QStringLiteral("The file is not a section and was not added."), tally.refused());
}

} // namespace

QString importSections(const QStringList& files, const NativePath& normalDir, Prompts& prompts)
{
    const QStringList sources = importSourceFiles(files);
    if (sources.isEmpty()) {
        if (!files.isEmpty())
            prompts.showImportReport(QStringLiteral("There are no files to add."), {});
        return {};
    }
    CollisionAsker asker(prompts);
    const QStringList baseNames = importBaseNames(sources);
    ImportTally tally;
    {
        const BusyCursor busy;
        for (qsizetype i = 0; i < sources.size(); ++i) {
            const bool moreToCome = i + 1 < sources.size();
            tally.add(importSectionFile(sources[i], normalDir, [&](const QString& fileName, const QString& freeName) {
                return asker.ask(fileName, freeName, moreToCome);
            }, baseNames[i]));
        }
    }
    report(prompts, tally, sources.size());
    return tally.firstWritten();
}
