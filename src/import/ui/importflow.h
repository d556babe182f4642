#pragma once

#include "import/libraryimport.h"

#include <QString>
#include <QStringList>

class Prompts;
class QWidget;

// Imports the files into normalDir, asking "Replace" / "Keep both" / "Skip"
// for each name collision, reporting refused files by name with the reason,
// and a summary when more than one file came in; every question and box goes
// through prompts. A folder among the files stands for the files in it.
//
// The files are read and written on a thread of their own while the window
// goes on painting; an import that takes longer than a moment shows a
// progress dialog over parent that can cancel it (what is written stays
// written, file by file). Questions are asked on the calling thread.
// Returns the file name (as in the folder) of the first section added or
// replaced, empty when none, so the window can rebuild the Normal list and
// show it.
QString importSections(const QStringList& files, const NativePath& normalDir, Prompts& prompts,
                       QWidget* parent = nullptr);
