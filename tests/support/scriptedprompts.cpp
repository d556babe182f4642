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
