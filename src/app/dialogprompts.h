#pragma once

#include "base/prompts.h"

#include <QPointer>
#include <QWidget>

// The real dialogs: message boxes, the name prompt, file dialogs and the
// outline size dialog. Each is shown over the modal dialog on the screen when
// there is one (the template dialog asking for its file), else over the
// parent window given (none: over whatever window is active).
class DialogPrompts : public Prompts {
public:
    explicit DialogPrompts(QWidget* parent = nullptr);

    bool confirmSave() override;
    bool confirmSaveIncomplete() override;
    std::optional<QString> askFoilName(const QString& initial) override;
    void showDataError(const QString& text) override;
    void showDefaultError(const QString& text) override;
    void showNotice(const QString& text) override;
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

private:
    QWidget* owner() const;

    QPointer<QWidget> parent_;
};
