#pragma once

#include "base/prompts.h"
#include "import/ui/importflow.h"

// Answers every question of the main window without showing anything:
// "Save changed?" is answered No, the name prompt keeps the name, file
// questions are cancelled and a name collision is skipped. The boxes
// that would have been shown are counted, so a benchmark can tell that a
// load failed.
class SilentPrompts : public Prompts {
public:
    struct Counts {
        int dataErrors = 0;
        int defaultErrors = 0;
    };

    explicit SilentPrompts(Counts* counts) : counts_(counts) {}

    bool confirmSave() override { return false; }
    std::optional<QString> askFoilName(const QString& initial) override { return initial; }
    void showDataError(const QString&) override { ++counts_->dataErrors; }
    void showDefaultError(const QString&) override { ++counts_->defaultErrors; }
    void showNotice(const QString&) override {}
    bool confirm(const QString&) override { return false; }
    void showWarning(const QString&) override {}
    QStringList askSectionFiles() override { return {}; }
    CollisionAnswer askCollision(const QString&, const QString&, bool) override { return {}; }
    void showImportReport(const QString&, const QStringList&) override {}
    QString askSaveFileName(const QString&, const QString&, const QStringList&) override { return {}; }
    bool confirmReplace(const QString&) override { return false; }
    bool askOutlineSize(TemplateChoices&) override { return false; }
    bool confirmSaveSheetAsPdf() override { return false; }
    QString askPdfFileName(const QString&) override { return {}; }

private:
    Counts* counts_;
};
