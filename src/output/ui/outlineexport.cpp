/*
 * Runs the outline export from the size question to the written file, with the prompts supplying
 * every answer. A cancelled question ends it quietly, while a VendrelError from any step ends it
 * with a warning.
 */
#include "output/ui/outlineexport.h"

#include "base/errors.h"
#include "base/prompts.h"
#include "output/outlinefiles.h"
#include "output/outputtexts.h"
#include "output/templatechoices.h"
#include "output/ui/outputdialogs.h"
#include "settings/settingsstore.h"

void exportOutline(const QString& sectionName, const std::vector<SectionPoint>& points, Prompts& prompts)
{
    try {
        SettingsStore store;
        TemplateChoices choices = readTemplateChoices(store);
        if (!prompts.askOutlineSize(choices))
            return;
        // Saved before the file is asked for, so the chosen size is remembered even if the export
        // is then cancelled.
        writeTemplateChoices(store, choices);
        // Built before the file question, so an error in the size shows up before a name is
        // chosen.
        const OutlineDrawing drawing = makeOutlineDrawing(sectionName, points, choices.chordMm, choices.effectiveSkinMm());
        const QString fileName = askOutputFile(
            prompts, OutputTexts::tr("Export outline"), suggestedOutputPath(sectionName, QStringLiteral("svg")),
            {OutputTexts::tr("SVG drawing (*.svg)"), OutputTexts::tr("DXF drawing (*.dxf)")});
        if (!fileName.isEmpty())
            writeOutlineFile(fileName, drawing);
    } catch (const VendrelError& error) {
        prompts.showWarning(error.message());
    }
}
