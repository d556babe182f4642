#pragma once

#include "base/prompts.h"
#include "import/ui/importflow.h"
#include "output/templatechoices.h"

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

// Answers the main window's questions from a script and records every box
// shown, so a test can drive the window without real dialogs.
//
// The questions of the flows (adding sections, outline and template output,
// the PDF offer) are answered from their script while it holds answers. When
// it is empty they go to realDialogs if one is set, so a test can still walk
// a flow through the real dialogs, and are otherwise cancelled (no files, no
// file name, "Skip", No). The flows' messages are recorded and also shown by
// realDialogs when set.
class ScriptedPrompts : public Prompts {
public:
    struct Collision {
        QString fileName;
        QString freeName;
        bool offeredForAll = false;
    };
    struct ImportReport {
        QString text;
        QStringList refused;
    };
    struct SaveFileQuestion {
        QString caption;
        QString suggestedPath;
        QStringList filters;
    };

    struct Log {
        int confirmations = 0;
        int incompleteSaveQuestions = 0;
        QStringList dataErrors;
        QStringList defaultErrors;
        QStringList notices;
        QStringList namePrompts; // the initial text of each name prompt
        QStringList questions;   // the text of each yes/no question

        // The flows' questions in the order asked: "files", "collision",
        // "file", "replace", "size", "pdf", "pdf file".
        QStringList flowQuestions;
        QStringList warnings;
        int sectionFileQuestions = 0;
        std::vector<Collision> collisions;
        std::vector<ImportReport> importReports;
        std::vector<SaveFileQuestion> saveFileQuestions;
        QStringList replaceQuestions;                 // the file of each "Replace it?"
        std::vector<TemplateChoices> outlineSizesOffered;
        int pdfOffers = 0;
        QStringList pdfFileQuestions;                 // the suggested name of each
    };

    std::deque<bool> saveAnswers;                     // empty: answer No
    std::deque<bool> incompleteSaveAnswers;           // empty: answer No
    std::deque<std::optional<QString>> nameAnswers;   // empty: Cancel
    std::deque<bool> confirmAnswers;                  // empty: answer No
    Log* log;

    // The flows' questions; an empty string or list, or nullopt, cancels.
    std::deque<QStringList> sectionFileAnswers;
    std::deque<CollisionAnswer> collisionAnswers;
    std::deque<QString> saveFileAnswers;
    std::deque<bool> replaceAnswers;
    std::deque<std::optional<TemplateChoices>> outlineSizeAnswers; // chord and inset taken from it
    std::deque<bool> pdfOfferAnswers;
    std::deque<QString> pdfFileAnswers;
    Prompts* realDialogs = nullptr;                   // asks what the script does not answer

    explicit ScriptedPrompts(Log* sharedLog) : log(sharedLog) {}

    bool confirmSave() override;
    bool confirmSaveIncomplete() override;
    std::optional<QString> askFoilName(const QString& initial) override;
    void showDataError(const QString& text) override { log->dataErrors << text; }
    void showDefaultError(const QString& text) override { log->defaultErrors << text; }
    void showNotice(const QString& text) override { log->notices << text; }
    bool confirm(const QString& question) override;

    void showWarning(const QString& message) override;
    QStringList askSectionFiles() override;
    CollisionAnswer askCollision(const QString& fileName, const QString& freeName, bool offerForAll) override;
    void showImportReport(const QString& text, const QStringList& refused) override;
    QString askSaveFileName(const QString& caption, const QString& suggestedPath, const QStringList& filters) override;
    bool confirmReplace(const QString& fileName) override;
    bool askOutlineSize(TemplateChoices& choices) override;
    bool confirmSaveSheetAsPdf() override;
    QString askPdfFileName(const QString& suggestedName) override;
};
