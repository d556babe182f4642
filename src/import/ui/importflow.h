#pragma once

#include <QString>
#include <QStringList>

class ImportPrompts;
class QWidget;

// Imports the files into normalDir, asking "Replace" / "Keep both" / "Skip"
// for each name collision, reporting refused files by name with the reason,
// and a summary when more than one file came in. A folder among the files
// stands for the files in it. Returns the file name (as in the folder) of the
// first section added or replaced, empty when none, so the window can rebuild
// the Normal list and show it.
QString importSections(QWidget* parent, const QStringList& files, const QString& normalDir);

// The same with the questions and boxes going through prompts.
QString importSections(QWidget* parent, const QStringList& files, const QString& normalDir, ImportPrompts& prompts);
