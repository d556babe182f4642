#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

struct CollisionAnswer;
struct TemplateChoices;

// Every question the program asks the user and every message it tells goes
// through one Prompts object: the real one shows dialogs over the main
// window, tests install a scripted one that answers and records each box.
// The core asks through it without knowing about widgets.
class Prompts {
public:
    virtual ~Prompts() = default;

    // "Save changed?" with Yes (default) and No; Esc answers No.
    virtual bool confirmSave() = 0;

    // Before saving a section whose file was read only in part: the save
    // would drop the points after the error. Yes and No (default); Esc answers No.
    // Without a box to ask in, the answer is No: the file stays as it is.
    virtual bool confirmSaveIncomplete() { return false; }

    // The name prompt: caption "Kelfarn Name", prompt "New name", the edit
    // box pre-filled and selected, OK and Cancel. A name of any length is
    // taken; line ends and Ctrl+Z are dropped as they are typed or pasted.
    virtual std::optional<QString> askFoilName(const QString& initial) = 0;

    // An error box with the given text and a single Yes button
    // ("Error in data file.", "Error in data.").
    virtual void showDataError(const QString& text) = 0;

    // The application's default error box: captioned "Vendrel", error icon,
    // one OK button; the text as given (see defaultErrorText).
    virtual void showDefaultError(const QString& text) = 0;

    // A plain notice with an OK button.
    virtual void showNotice(const QString& text) = 0;

    // A question with Yes and No (the default); true for Yes.
    virtual bool confirm(const QString& question) = 0;

    // A failure of an output command (outline, template, PDF): a warning box
    // captioned with the application's name.
    virtual void showWarning(const QString& message) = 0;

    // "Add sections": the files to add, chosen in a file dialog (one or
    // many); empty when the user cancels.
    virtual QStringList askSectionFiles() = 0;

    // fileName is already in the library: "Replace", "Keep both" (the new
    // section as freeName) or "Skip" (the default for Esc). offerForAll adds
    // "Do the same for the other files", applying the answer to the rest.
    virtual CollisionAnswer askCollision(const QString& fileName, const QString& freeName, bool offerForAll) = 0;

    // The closing box of "Add sections": the text, and the refused files
    // ("name: reason") under "Not added:".
    virtual void showImportReport(const QString& text, const QStringList& refused) = 0;

    // The file to write, empty when the user cancels. The filter whose
    // suffix is that of suggestedPath is chosen first; a name typed without
    // a suffix gets the one of the chosen filter ("SVG drawing (*.svg)").
    virtual QString askSaveFileName(const QString& caption, const QString& suggestedPath,
                                     const QStringList& filters) = 0;

    // "<file> already exists. Replace it?" with Yes and No (the default).
    virtual bool confirmReplace(const QString& fileName) = 0;

    // The outline's chord and skin inset, offered as they are in choices and
    // written back there; false when the user cancels.
    virtual bool askOutlineSize(TemplateChoices& choices) = 0;

    // "No printer is available. Save the sheet as a PDF file instead?" with
    // Yes (the default) and No; true for Yes.
    virtual bool confirmSaveSheetAsPdf() = 0;

    // The PDF file for the sheet, starting from suggestedName; ".pdf" is added
    // to a name typed without a suffix. Empty when the user cancels.
    virtual QString askPdfFileName(const QString& suggestedName) = 0;
};

// The question asked before a section read only in part is saved, in the
// language chosen at start.
QString incompleteSaveQuestion();

// The default error box text: the message, followed by a full stop when its
// last character has a code above that of the full stop.
QString defaultErrorText(const QString& message);

// A command's failure shown in the default error box: what every command the
// user gives does with an error it cannot handle itself.
void showFailure(Prompts& prompts, const std::exception& error);
