#pragma once

#include <QString>
#include <optional>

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
};

// The question asked before a section read only in part is saved.
extern const QString IncompleteSaveQuestion;

// The default error box text: the message, followed by a full stop when its
// last character has a code above that of the full stop.
QString defaultErrorText(const QString& message);
