/*
 * Turns a panel file into a rib file in one pass, from panel to sections to ribs to the bytes of
 * the chosen format, with the write as the last step.
 */
#include "ribs/ribscommand.h"

#include "base/atomicwrite.h"
#include "output/outputcommand.h"
#include "ribs/panelfile.h"
#include "ribs/ribpages.h"
#include "ribs/ribserror.h"
#include "ribs/ribsheet.h"
#include "ribs/ribstexts.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

QByteArray ribsFile(const RibsRequest& request, const std::vector<Rib>& ribs, const QString& title)
{
    const QString suffix = QFileInfo(request.outputPath).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return ribsPdf(ribs, title, ribsPageLayout(ribs, request.paper));
    const RibSheetLayout layout(request.sheetMm, ribs);
    return suffix == QLatin1String("dxf") ? ribsDxf(ribs, layout) : ribsSvg(ribs, layout, title);
}

} // namespace

int writeRibsCommand(const RibsRequest& request, QTextStream& err)
{
    return runReporting(err, [&] {
        // Checked before anything is read, so a wrong ending fails at once. ribsFile depends on
        // this check, since it treats whatever is neither pdf nor dxf as svg.
        const QString suffix = QFileInfo(request.outputPath).suffix().toLower();
        if (suffix != QLatin1String("pdf") && suffix != QLatin1String("dxf") && suffix != QLatin1String("svg"))
            throw RibsError(
                ::RibsTexts::tr("The output file '%1' must end in .pdf, .dxf or .svg.").arg(request.outputPath));
        const WingPanel panel = readPanelFile(request.panelFile);
        const QFileInfo panelInfo(request.panelFile);
        const PanelSections sections = loadPanelSections(panel, panelInfo.absolutePath(), request.libraryRoots);
        const std::vector<Rib> ribs = makeRibs(panel, sections);
        // The bytes are complete before the write is called, so a failure in the layout or drawing
        // leaves the output path untouched.
        writeFileAtomically(NativePath::fromText(request.outputPath),
                            ribsFile(request, ribs, panelInfo.completeBaseName()));
    });
}
