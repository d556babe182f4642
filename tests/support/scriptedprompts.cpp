/*
 * Records each box in the shared log before looking for an answer, so a question is counted even
 * when it ends up cancelled. Each kind of question has its own queue, and a call uses up one
 * answer from the front. The save, yes/no and foil name questions have no way to the real dialogs,
 * and an empty queue there means No or Cancel. For the flows, flowQuestions keeps the order across
 * all kinds, while the other lists keep what each question offered.
 */
#include "scriptedprompts.h"

bool ScriptedPrompts::confirmSave()
{
    ++log->confirmations;
    if (saveAnswers.empty())
        return false;
    const bool answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

bool ScriptedPrompts::confirmSaveIncomplete()
{
    ++log->incompleteSaveQuestions;
    if (incompleteSaveAnswers.empty())
        return false;
    const bool answer = incompleteSaveAnswers.front();
    incompleteSaveAnswers.pop_front();
    return answer;
}

bool ScriptedPrompts::confirm(const QString& question)
{
    log->questions << question;
    if (confirmAnswers.empty())
        return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

// A queued nullopt is a scripted Cancel; it gives the same result as an empty queue but is used up
// by the call.
std::optional<QString> ScriptedPrompts::askFoilName(const QString& initial)
{
    log->namePrompts << initial;
    if (nameAnswers.empty())
        return std::nullopt;
    std::optional<QString> answer;
    answer.swap(nameAnswers.front());
    nameAnswers.pop_front();
    return answer;
}

namespace {

// The next answer of a script, if it holds one.
template <typename T>
std::optional<T> takeNext(std::deque<T>& answers)
{
    // Here nullopt means only that the queue is empty. A scripted cancel, such as an empty string,
    // comes back as a held value, so callers return it and don't turn to the real dialogs.
    if (answers.empty())
        return std::nullopt;
    // Moved out first, because pop_front destroys the element.
    std::optional<T> answer(std::move(answers.front()));
    answers.pop_front();
    return answer;
}

} // namespace

void ScriptedPrompts::showWarning(const QString& message)
{
    log->warnings << message;
    if (realDialogs)
        realDialogs->showWarning(message);
}

QStringList ScriptedPrompts::askSectionFiles()
{
    log->flowQuestions << QStringLiteral("files");
    ++log->sectionFileQuestions;
    if (auto answer = takeNext(sectionFileAnswers))
        return *answer;
    return realDialogs ? realDialogs->askSectionFiles() : QStringList();
}

CollisionAnswer ScriptedPrompts::askCollision(const QString& fileName, const QString& freeName, bool offerForAll)
{
    log->flowQuestions << QStringLiteral("collision");
    log->collisions.push_back({fileName, freeName, offerForAll});
    if (auto answer = takeNext(collisionAnswers))
        return *answer;
    return realDialogs ? realDialogs->askCollision(fileName, freeName, offerForAll) : CollisionAnswer();
}

void ScriptedPrompts::showImportReport(const QString& text, const QStringList& refused)
{
    log->importReports.push_back({text, refused});
    if (realDialogs)
        realDialogs->showImportReport(text, refused);
}

QString ScriptedPrompts::askSaveFileName(const QString& caption, const QString& suggestedPath,
                                         const QStringList& filters)
{
    log->flowQuestions << QStringLiteral("file");
    log->saveFileQuestions.push_back({caption, suggestedPath, filters});
    if (auto answer = takeNext(saveFileAnswers))
        return *answer;
    return realDialogs ? realDialogs->askSaveFileName(caption, suggestedPath, filters) : QString();
}

bool ScriptedPrompts::confirmReplace(const QString& fileName)
{
    log->flowQuestions << QStringLiteral("replace");
    log->replaceQuestions << fileName;
    // The condition tests whether there is an answer, not what it says: a scripted false is
    // returned as No and is not passed on.
    if (auto answer = takeNext(replaceAnswers))
        return *answer;
    return realDialogs && realDialogs->confirmReplace(fileName);
}

bool ScriptedPrompts::askOutlineSize(TemplateChoices& choices)
{
    log->flowQuestions << QStringLiteral("size");
    // Copied before the answer is applied, so the log shows the values the caller offered.
    log->outlineSizesOffered.push_back(choices);
    if (auto answer = takeNext(outlineSizeAnswers)) {
        // The outer optional says that the script had an answer, the inner one whether that answer
        // is a cancel, which leaves choices untouched.
        if (!*answer)
            return false;
        // Only these three fields are taken over; whatever else the caller set in choices stays.
        choices.chordMm = (*answer)->chordMm;
        choices.skinInset = (*answer)->skinInset;
        choices.skinMm = (*answer)->skinMm;
        return true;
    }
    return realDialogs && realDialogs->askOutlineSize(choices);
}

bool ScriptedPrompts::confirmSaveSheetAsPdf()
{
    log->flowQuestions << QStringLiteral("pdf");
    ++log->pdfOffers;
    if (auto answer = takeNext(pdfOfferAnswers))
        return *answer;
    return realDialogs && realDialogs->confirmSaveSheetAsPdf();
}

QString ScriptedPrompts::askPdfFileName(const QString& suggestedName)
{
    log->flowQuestions << QStringLiteral("pdf file");
    log->pdfFileQuestions << suggestedName;
    if (auto answer = takeNext(pdfFileAnswers))
        return *answer;
    return realDialogs ? realDialogs->askPdfFileName(suggestedName) : QString();
}
