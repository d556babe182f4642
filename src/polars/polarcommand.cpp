/*
 * Runs the engine over a list of section files and writes a CSV for each job that gives a usable
 * polar. All files are read and submitted first, and each job id is filed with its request; only
 * then does the event loop start, in which every finished job looks up its request, writes its
 * file and prints its line. That order works because the engine never reports a job from within
 * submit(). The engine's idle signal ends the loop.
 */
#include "polars/polarcommand.h"
#include "polars/polarstexts.h"

#include "base/atomicwrite.h"
#include "base/errors.h"
#include "library/sectionfile.h"
#include "polars/polarengine.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSet>

#include <map>

namespace {

struct Request {
    QString file;
    QString stem;
    double reynolds = 0;
};

QString jobText(const Request& request)
{
    return QStringLiteral("%1 Re %2").arg(request.file, reynoldsText(request.reynolds));
}

// Writes the CSV of a result that has points; returns the line to print.
QString reportLine(const Request& request, const PolarResult& result, const QDir& folder)
{
    const QString job = jobText(request);
    // Failed is tested as well as the points because a failed job may still carry part of a polar,
    // which is not written.
    if (!result.polar || result.polar->points.empty() || result.status == PolarResult::Status::Failed)
        return PolarsTexts::tr("%1: failed: %2").arg(job, result.reason);
    const QString path = folder.filePath(polarCsvName(request.stem, request.reynolds));
    // A write error becomes the line of this job, so the jobs after it go on; an exception must
    // not leave a slot that Qt's event loop runs.
    try {
        writeFileAtomically(NativePath::fromText(path), polarCsv(*result.polar));
    } catch (const VendrelError& error) {
        return PolarsTexts::tr("%1: failed: %2").arg(job, error.message());
    }
    const Polar& polar = *result.polar;
    QString line = PolarsTexts::tr("%1: %2 of %3 angles -> %4")
                       .arg(job)
                       .arg(polar.points.size())
                       .arg(polar.requestedAlphas.size())
                       .arg(path);
    if (!result.reason.isEmpty())
        line += QStringLiteral(" (%1)").arg(result.reason);
    return line;
}

} // namespace

QStringList polarCsvStems(const QStringList& files)
{
    QStringList stems;
    for (const QString& file : files)
        stems << QFileInfo(file).completeBaseName();
    // Holds the plain stems of all files, later ones included, and is taken before the loop
    // changes any. For a/wing.dat, b/wing.dat and wing-2.dat the second file skips wing-2, which
    // the third owns, and becomes wing-3.
    const QSet<QString> own(stems.begin(), stems.end());
    QSet<QString> used;
    for (QString& stem : stems) {
        if (used.contains(stem)) {
            QString numbered;
            for (int number = 2; numbered.isEmpty() || own.contains(numbered) || used.contains(numbered); ++number)
                numbered = QStringLiteral("%1-%2").arg(stem).arg(number);
            stem = numbered;
        }
        used.insert(stem);
    }
    return stems;
}

QString polarCsvName(const QString& stem, double reynolds)
{
    return QStringLiteral("%1_re%2.csv").arg(stem, reynoldsText(reynolds));
}

int polarCommand(const QStringList& files, const PolarSettings& settings, const QString& outputFolder, QTextStream& out,
                 QTextStream& err)
{
    const QDir folder(outputFolder.isEmpty() ? QStringLiteral(".") : outputFolder);
    // Making "." relative to the folder makes the folder itself with its parents, and succeeds
    // when it is there already.
    if (!folder.mkpath(QStringLiteral("."))) {
        err << PolarsTexts::tr("vendrel: the folder %1 cannot be made").arg(outputFolder) << '\n';
        return 1;
    }
    PolarEngine engine;
    std::map<int, Request> requests;
    bool allComplete = true;
    const QStringList stems = polarCsvStems(files);
    for (qsizetype f = 0; f < files.size(); ++f) {
        const QString& file = files[f];
        const SectionFile section = readSectionFile(NativePath::fromText(file));
        // A file without a usable outline is reported at once and makes the command return 1, but
        // the other files still run.
        if (section.points.size() < 3) {
            out << PolarsTexts::tr("%1: failed: %2")
                       .arg(file,
                            QFileInfo::exists(file) ? PolarsTexts::tr("no section points in the file")
                                                    : PolarsTexts::tr("the file does not exist"))
                << Qt::endl;
            allComplete = false;
            continue;
        }
        const QList<int> ids = engine.submit({file, section.name, section.points}, settings);
        for (qsizetype i = 0; i < ids.size(); ++i)
            requests[ids[i]] = {file, stems[f], settings.reynoldsNumbers[std::size_t(i)]};
    }
    // With no job submitted the engine would never become idle, and the loop below would not end.
    if (requests.empty())
        return 1;
    QEventLoop loop;
    // The slot uses local variables by reference, which is sound because it runs only while
    // loop.exec() keeps this function on the stack.
    QObject::connect(&engine, &PolarEngine::jobFinished, &loop, [&](const PolarResult& result) {
        const Request& request = requests.at(result.jobId);
        // Partial and Cancelled count against the return value just as Failed does.
        allComplete = allComplete && result.status == PolarResult::Status::Complete;
        out << reportLine(request, result, folder) << Qt::endl;
        if (!result.cacheProblem.isEmpty())
            err << PolarsTexts::tr("vendrel: %1: not cached: %2").arg(jobText(request), result.cacheProblem)
                << Qt::endl;
    });
    // The engine emits idle after the last jobFinished, so that job's line is printed before the
    // loop quits.
    QObject::connect(&engine, &PolarEngine::idle, &loop, &QEventLoop::quit);
    loop.exec();
    return allComplete ? 0 : 1;
}
