#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
struct TemplateChoices;

// The questions the template dialog and the outline export ask; the real
// ones use QFileDialog and QMessageBox, tests put in their own.
struct OutputPrompts {
    // The file to write, empty when the user cancels. A name typed without
    // a suffix gets the one of the chosen filter ("SVG drawing (*.svg)").
    std::function<QString(QWidget* parent, const QString& caption, const QString& suggestedPath,
                          const QStringList& filters)>
        askSaveFileName;
    // "Replace it?" for a file that exists; true for Yes.
    std::function<bool(QWidget* parent, const QString& fileName)> confirmReplace;
    // Chord and skin inset of an outline; false when the user cancels.
    std::function<bool(QWidget* parent, TemplateChoices& choices)> askOutlineSize;
    // A failure the user must know about.
    std::function<void(QWidget* parent, const QString& message)> showError;
};

OutputPrompts dialogOutputPrompts();

// Asks for the file to write, then, when it exists, whether to replace it:
// the file to write, or empty when the user cancels or declines.
QString askOutputFile(QWidget* parent, const OutputPrompts& prompts, const QString& caption,
                      const QString& suggestedPath, const QStringList& filters);

// A file name for the section in the user's home folder: the name with
// characters that cannot stand in a file name replaced, and the suffix.
QString suggestedOutputPath(const QString& sectionName, const QString& suffix);
