/*
 * Carries one shaping job from input file to output file. The section is read, and a second one
 * when a blend ratio is set; both go through pointsAsShown before modifySection shapes them, and
 * the result is written last, so a failed read or shaping leaves the output path untouched. The
 * helpers report trouble by throwing, and modifyCommand turns the two error types into one line on
 * err and an exit code.
 */
#include "geometry/modifycommand.h"

#include "base/errors.h"
#include "base/nativepath.h"
#include "geometry/basesection.h"
#include "geometry/geometrytexts.h"
#include "geometry/shapingerror.h"
#include "library/sectionfile.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Reading never fails by itself, so a missing or unreadable file is named here.
SectionFile readInput(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        throw VendrelError(GeometryTexts::tr("Cannot read the section file '%1'.").arg(QDir::toNativeSeparators(path)));
    SectionFile file = readSectionFile(NativePath::fromText(path));
    if (file.points.size() < 3)
        throw VendrelError(GeometryTexts::tr("'%1' holds no section outline.").arg(QDir::toNativeSeparators(path)));
    return file;
}

void reportLine(QTextStream& err, QString message)
{
    // A path or text with line breaks in it would spread one failure over several lines; a CR LF
    // pair becomes two blanks.
    message.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    err << message << Qt::endl;
}

} // namespace

QByteArray modifiedSectionName(const QByteArray& nameLine, const QString& fileName)
{
    QByteArray name = nameLine.trimmed();
    // Only the last suffix is dropped: an empty name line in wing.v2.dat gives "wing.v2 mod".
    if (name.isEmpty())
        name = QFileInfo(fileName).completeBaseName().toUtf8();
    return name + " mod";
}

int modifyCommand(const ModifyRequest& request, QTextStream& err)
{
    try {
        const SectionFile section = readInput(request.sectionFile);
        std::vector<SectionPoint> second;
        // Without a blend ratio the blend file is not opened, and modifySection gets a pointer to
        // an empty list.
        if (request.options.blendRatioPercent)
            second = pointsAsShown(request.blendFile, readInput(request.blendFile).points);
        const std::vector<SectionPoint> result =
            modifySection(pointsAsShown(request.sectionFile, section.points), request.options, &second);
        writeSectionFile(NativePath::fromText(request.outputPath), modifiedSectionName(section.name, request.sectionFile),
                         result);
        return kModifyDone;
    } catch (const ShapingError& error) {
        reportLine(err, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(request.sectionFile), error.message()));
        return kModifyNotApplied;
    } catch (const VendrelError& error) {
        reportLine(err, error.message());
        return kModifyFileFailed;
    }
}
