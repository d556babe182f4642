#pragma once

#include "library/sectionfile.h"
#include "output/templatechoices.h"

#include <QDialog>
#include <QPrinter>
#include <optional>
#include <vector>

class Prompts;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPrintPreviewWidget;
class QPushButton;
struct SectionTemplate;

// "Print &template...": the chord, the chord line, the 10 mm grid and the
// skin inset, the paper and orientation and where the pages go (a printer
// or "Save as PDF"), with a live preview of every page. The choices are kept
// in the settings store's section "Template" when the dialog closes.
class TemplateDialog : public QDialog {
    Q_OBJECT

public:
    // points: the section as shown (an Original section at its thickness);
    // thicknessPercent: printed on the pages for an Original section.
    TemplateDialog(const QString& sectionName, const std::vector<SectionPoint>& points,
                   std::optional<double> thicknessPercent, Prompts& prompts, QWidget* parent = nullptr);
    ~TemplateDialog() override;

    TemplateChoices choices() const;
    int previewPageCount() const;

    // "Print..." or "Save PDF...": prints through the print dialog, or asks
    // for a file and writes the PDF; closes the dialog when the pages went out.
    void printOrSave();

protected:
    void done(int result) override;

private:
    void buildControls();
    void applyChoices(const TemplateChoices& choices);
    void choicesChanged();
    void setUpPrinter();
    void paintPreview(QPrinter* printer);
    SectionTemplate makeTemplate() const;
    bool printOnPrinter(const SectionTemplate& sectionTemplate);
    bool saveAsPdf(const SectionTemplate& sectionTemplate);

    QString sectionName_;
    std::vector<SectionPoint> points_;
    std::optional<double> thicknessPercent_;
    Prompts& prompts_;
    QPrinter printer_{QPrinter::HighResolution};

    QDoubleSpinBox* chord_ = nullptr;
    QCheckBox* chordLine_ = nullptr;
    QCheckBox* grid_ = nullptr;
    QCheckBox* skinInset_ = nullptr;
    QDoubleSpinBox* skin_ = nullptr;
    QComboBox* paper_ = nullptr;
    QComboBox* orientation_ = nullptr;
    QComboBox* destination_ = nullptr;
    QPrintPreviewWidget* preview_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* printButton_ = nullptr;
};

// Shows the dialog modally for the section on show; its questions and
// failures go through prompts.
void showTemplateDialog(QWidget* parent, const QString& sectionName, const std::vector<SectionPoint>& points,
                        std::optional<double> thicknessPercent, Prompts& prompts);
