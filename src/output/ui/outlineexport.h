#pragma once

#include "library/sectionfile.h"
#include "output/ui/outputprompts.h"

#include <QString>
#include <vector>

class QWidget;

// "E&xport outline...": asks for the chord and skin inset (kept in the
// settings store's section "Template"), then for the file; writes the outline
// of the section on show as SVG or DXF after the file's extension, replacing
// an existing file only when the user agrees. Failures are shown.
void exportOutline(QWidget* parent, const QString& sectionName, const std::vector<SectionPoint>& points);
void exportOutline(QWidget* parent, const QString& sectionName, const std::vector<SectionPoint>& points,
                   const OutputPrompts& prompts);
