#include "output/ui/outlineexport.h"

#include "base/errors.h"
#include "output/outlinefiles.h"
#include "output/templatechoices.h"
#include "settings/settingsstore.h"

namespace {

const QStringList outlineFilters{QStringLiteral("SVG drawing (*.svg)"), QStringLiteral("DXF drawing (*.dxf)")};

} // namespace

void exportOutline(QWidget* parent, const QString& sectionName, const std::vector<SectionPoint>& points)
{
    exportOutline(parent, sectionName, points, dialogOutputPrompts());
}

void exportOutline(QWidget* parent, const QString& sectionName, const std::vector<SectionPoint>& points,
                   const OutputPrompts& prompts)
{
    try {
        SettingsStore store;
        TemplateChoices choices = readTemplateChoices(store);
        if (!prompts.askOutlineSize(parent, choices))
            return;
        writeTemplateChoices(store, choices);
        const OutlineDrawing drawing = makeOutlineDrawing(sectionName, points, choices.chordMm, choices.effectiveSkinMm());
        const QString fileName = askOutputFile(parent, prompts, QStringLiteral("Export outline"),
                                               suggestedOutputPath(sectionName, QStringLiteral("svg")), outlineFilters);
        if (!fileName.isEmpty())
            writeOutlineFile(fileName, drawing);
    } catch (const VendrelError& error) {
        prompts.showError(parent, error.message());
    }
}
