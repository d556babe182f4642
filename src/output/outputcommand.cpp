#include "output/outputcommand.h"

#include "base/atomicwrite.h"
#include "geometry/basesection.h"
#include "output/outlinefiles.h"
#include "output/outputerror.h"
#include "output/outputtexts.h"
#include "output/sectiontemplate.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <functional>

namespace {

struct LoadedSection {
    QString name;
    std::vector<SectionPoint> points;
};

// The thickness the section is drawn at: the one asked for, else a base
// section's default (as --details and the Original tab take it).
std::optional<double> drawnThickness(const OutputRequest& request)
{
    if (request.thicknessPercent || !isBaseSectionFile(request.sectionFile))
        return request.thicknessPercent;
    return defaultOriginalThicknessPercent;
}

// The section file's name and points, at the requested thickness. Reading
// itself never fails, so a missing or unreadable file is caught here.
LoadedSection loadSection(const OutputRequest& request)
{
    const QFileInfo info(request.sectionFile);
    if (!info.isFile() || !info.isReadable())
        throw OutputError(
            OutputTexts::tr("Cannot read the section file '%1'.").arg(QDir::toNativeSeparators(request.sectionFile)));
    const SectionFile file = readSectionFile(request.sectionFile);
    LoadedSection section{decodeSectionName(file.name).trimmed(), file.points};
    if (section.name.isEmpty())
        section.name = info.completeBaseName();
    // The outline is checked at once, so that the message names the file.
    outlineAtChord(section.points, minimumChordMm, QDir::toNativeSeparators(request.sectionFile));
    if (const std::optional<double> thickness = drawnThickness(request)) {
        checkThickness(*thickness);
        section.points = scaledToThickness(section.points, *thickness);
    }
    return section;
}

void checkSuffix(const QString& path, const QString& suffix)
{
    if (QFileInfo(path).suffix().compare(suffix, Qt::CaseInsensitive) != 0)
        throw OutputError(OutputTexts::tr("The output file '%1' must end in .%2.").arg(path, suffix));
}

// A shell loop reads one line per failure, whatever a file name holds.
void reportLine(QTextStream& err, QString message)
{
    message.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    err << message << Qt::endl;
}

} // namespace

int runReporting(QTextStream& err, const std::function<void()>& work)
{
    try {
        work();
        return 0;
    } catch (const VendrelError& error) { // not a section, out of range, cannot be saved
        reportLine(err, error.message());
    } catch (const std::exception& error) {
        reportLine(err, OutputTexts::tr("Cannot write the output: %1").arg(QString::fromLocal8Bit(error.what())));
    }
    return 1;
}

int writeTemplateCommand(const OutputRequest& request, QTextStream& err)
{
    return runReporting(err, [&] {
        checkSuffix(request.outputPath, QStringLiteral("pdf"));
        const QPageLayout pageLayout = templatePageLayout(request.paper, request.landscape);
        const LoadedSection section = loadSection(request);
        TemplateOptions options;
        options.chordMm = request.chordMm;
        options.skinMm = request.insetMm;
        const SectionTemplate sectionTemplate
            = makeSectionTemplate(section.name, section.points, drawnThickness(request), options);
        writeFileAtomically(NativePath::fromText(request.outputPath), templatePdf(sectionTemplate, pageLayout));
    });
}

int writeOutlineCommand(const OutputRequest& request, QTextStream& err)
{
    return runReporting(err, [&] {
        outlineFormatFor(request.outputPath);
        const LoadedSection section = loadSection(request);
        writeOutlineFile(request.outputPath,
                         makeOutlineDrawing(section.name, section.points, request.chordMm, request.insetMm));
    });
}
