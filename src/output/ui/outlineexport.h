#pragma once

#include "library/sectionfile.h"

#include <QString>
#include <vector>

class Prompts;

// "E&xport outline...": asks for the chord and skin inset (kept in the
// settings store's section "Template"), then for the file; writes the outline
// of the section on show as SVG or DXF after the file's extension, replacing
// an existing file only when the user agrees. Every question goes through
// prompts; failures are shown there as warnings.
void exportOutline(const QString& sectionName, const std::vector<SectionPoint>& points, Prompts& prompts);
