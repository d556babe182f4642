#pragma once

#include "base/prompts.h"

#include <QStringList>
#include <deque>
#include <optional>

// Answers the main window's questions from a script and records every box
// shown, so a test can drive the window without real dialogs.
class ScriptedPrompts : public Prompts {
public:
    struct Log {
        int confirmations = 0;
        int incompleteSaveQuestions = 0;
        QStringList dataErrors;
        QStringList defaultErrors;
        QStringList notices;
        QStringList namePrompts; // the initial text of each name prompt
        QStringList questions;   // the text of each yes/no question
    };

    std::deque<bool> saveAnswers;                     // empty: answer No
    std::deque<bool> incompleteSaveAnswers;           // empty: answer No
    std::deque<std::optional<QString>> nameAnswers;   // empty: Cancel
    std::deque<bool> confirmAnswers;                  // empty: answer No
    Log* log;

    explicit ScriptedPrompts(Log* sharedLog) : log(sharedLog) {}

    bool confirmSave() override;
    bool confirmSaveIncomplete() override;
    std::optional<QString> askFoilName(const QString& initial) override;
    void showDataError(const QString& text) override { log->dataErrors << text; }
    void showDefaultError(const QString& text) override { log->defaultErrors << text; }
    void showNotice(const QString& text) override { log->notices << text; }
    bool confirm(const QString& question) override;
};
