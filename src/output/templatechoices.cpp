/*
 * Turns template choices into stored text and back, and narrows them to what the pages need.
 * Reading goes through two helpers that replace an unusable number or switch with its default, so
 * the caller gets a complete set even from an empty store. Writing uses the same entry names and
 * text forms, so the two functions must be changed together.
 */
#include "output/templatechoices.h"

#include "settings/settingsstore.h"

namespace {

// Missing text reads as empty and fails the conversion, so it gives the fallback. A stored "nan"
// does too, since it fails both comparisons. Both limits are themselves allowed.
double readNumber(const SettingsStore& store, const QString& name, double fallback, double lowest, double highest)
{
    bool ok = false;
    const double value = store.readText(templateSection, name, QString()).toDouble(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}

// Just the exact texts "1" and "0" count; "true" or an empty entry leaves the fallback in force.
bool readSwitch(const SettingsStore& store, const QString& name, bool fallback)
{
    const QString text = store.readText(templateSection, name, QString());
    if (text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("0"))
        return false;
    return fallback;
}

QString switchText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

TemplateOptions TemplateChoices::templateOptions() const
{
    TemplateOptions options;
    options.chordMm = chordMm;
    // With the inset switched off and skinMm at 1.5 this passes 0, which stands for no inset.
    options.skinMm = effectiveSkinMm();
    options.chordLine = chordLine;
    options.grid = grid;
    return options;
}

TemplateChoices readTemplateChoices(const SettingsStore& store)
{
    const TemplateChoices defaults;
    TemplateChoices choices;
    choices.chordMm = readNumber(store, QStringLiteral("Chord"), defaults.chordMm, minimumChordMm, maximumChordMm);
    choices.chordLine = readSwitch(store, QStringLiteral("ChordLine"), defaults.chordLine);
    choices.grid = readSwitch(store, QStringLiteral("Grid"), defaults.grid);
    choices.skinInset = readSwitch(store, QStringLiteral("SkinInset"), defaults.skinInset);
    choices.skinMm = readNumber(store, QStringLiteral("Skin"), defaults.skinMm, 0, maximumChordMm);
    choices.paper = store.readText(templateSection, QStringLiteral("Paper"), defaults.paper);
    // Unlike the switches this has no fallback value: text other than "Landscape" means portrait.
    choices.landscape = store.readText(templateSection, QStringLiteral("Orientation"), QString())
                        == QLatin1String("Landscape");
    choices.printerName = store.readText(templateSection, QStringLiteral("Printer"), defaults.printerName);
    return choices;
}

void writeTemplateChoices(SettingsStore& store, const TemplateChoices& choices)
{
    store.writeText(templateSection, QStringLiteral("Chord"), QString::number(choices.chordMm, 'g', 10));
    store.writeText(templateSection, QStringLiteral("ChordLine"), switchText(choices.chordLine));
    store.writeText(templateSection, QStringLiteral("Grid"), switchText(choices.grid));
    store.writeText(templateSection, QStringLiteral("SkinInset"), switchText(choices.skinInset));
    // The thickness itself is stored, not the effective one, so it survives a run with the inset
    // switched off.
    store.writeText(templateSection, QStringLiteral("Skin"), QString::number(choices.skinMm, 'g', 10));
    store.writeText(templateSection, QStringLiteral("Paper"), choices.paper);
    store.writeText(templateSection, QStringLiteral("Orientation"),
                    choices.landscape ? QStringLiteral("Landscape") : QStringLiteral("Portrait"));
    store.writeText(templateSection, QStringLiteral("Printer"), choices.printerName);
}
