#pragma once

#include "output/sectiontemplate.h"

#include <QString>

class SettingsStore;

// The template dialog's and the outline export's choices, kept in the
// settings store's section "Template" between runs.
struct TemplateChoices {
    double chordMm = 200;
    bool chordLine = true;
    bool grid = true;
    bool skinInset = false;
    double skinMm = 1.5;          // kept while the inset is switched off
    QString paper = QStringLiteral("A4");
    bool landscape = false;
    QString printerName;          // empty: save as PDF

    // What the pages show: no inset unless it is switched on.
    TemplateOptions templateOptions() const;
    double effectiveSkinMm() const { return skinInset ? skinMm : 0; }
};

inline const QString templateSection = QStringLiteral("Template");

// Reads the stored choices; a value missing, not a number or out of range
// gives its default.
TemplateChoices readTemplateChoices(const SettingsStore& store);

// Stores every choice; throws SettingsError when the store cannot be written.
void writeTemplateChoices(SettingsStore& store, const TemplateChoices& choices);
