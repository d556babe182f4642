/*
 * Supplies shared message texts and passes a caught exception's text, punctuated, to the Prompts
 * object.
 */
#include "base/prompts.h"

#include "base/basetexts.h"

QString incompleteSaveQuestion()
{
    return ::BaseTexts::tr("This section was read only in part: its file has an error after the points shown. "
                           "Saving replaces the whole file with the points shown, and the rest of the file is lost.\n\n"
                           "Save anyway?");
}

QString defaultErrorText(const QString& message)
{
    // Only character codes are compared: "?" (63) is above "." (46) and gets a stop, ")" (41) does
    // not.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void showFailure(Prompts& prompts, const std::exception& error)
{
    prompts.showDefaultError(defaultErrorText(QString::fromStdString(error.what())));
}
