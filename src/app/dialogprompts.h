#pragma once

#include "base/prompts.h"

#include <QPointer>
#include <QWidget>

// The real dialogs, QMessageBox and QInputDialog, shown over the parent
// window given (none: over whatever window is active).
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

private:
    QPointer<QWidget> parent_;
};
