#pragma once

#include <QString>
#include <QStringList>

class Prompts;
class QWidget;
struct TemplateChoices;

// The real dialogs of the template dialog and the outline export, shown by
// the dialog prompts (see Prompts for what each asks).
QString askSaveFileNameInDialog(QWidget* parent, const QString& caption, const QString& suggestedPath,
                                const QStringList& filters);
bool confirmReplaceInBox(QWidget* parent, const QString& fileName);
bool askOutlineSizeInDialog(QWidget* parent, TemplateChoices& choices);
void showWarningBox(QWidget* parent, const QString& message);

// Asks for the file to write, then, when it exists, whether to replace it:
// the file to write, or empty when the user cancels or declines.
QString askOutputFile(Prompts& prompts, const QString& caption, const QString& suggestedPath,
                      const QStringList& filters);

// A file name for the section in the user's home folder: the name with
// characters that cannot stand in a file name replaced, and the suffix.
QString suggestedOutputPath(const QString& sectionName, const QString& suffix);
