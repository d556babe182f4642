#pragma once

#include "base/nativepath.h"
#include "geometry/sectionmodifier.h"
#include "library/sectionfile.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class CurvaturePlot;
class FormStorage;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class ZoomPlot;

// The Modify window: shapes the section on show by the operations of
// modifySection, each in a group that is switched on by its title. The
// section before (dashed) and after (solid) lie over one another in a
// zoomable plot on the chord of the section before, their figures side by
// side, and the curvature of both along the chord below. Every change of a
// control previews at once. The result goes out through applyWanted (onto
// the section on show) or saveAsWanted (a new file); the window itself
// writes nothing. Its place, size and controls are kept between runs.
class ModifyWindow : public QWidget {
    Q_OBJECT
public:
    // The folders the second section of a blend is chosen from (either may be empty).
    ModifyWindow(const NativePath& normalFolder, const NativePath& originalFolder, QWidget* parent = nullptr);
    ~ModifyWindow() override;

    // The section on show; the name line proposed for "Save as" becomes "NAME mod".
    void setSection(const QString& name, std::vector<SectionPoint> points);
    void clearSection();
    // The second section of a blend, chosen here instead of from the list.
    void setBlendSection(const QString& label, std::vector<SectionPoint> points);
    // Lists the two libraries' sections again for the blend.
    void reloadBlendChoices();
    // Switches every operation off, keeping its values (after the result became the section).
    void switchOperationsOff();

    ModifyOptions options() const;            // as the controls stand
    const std::vector<SectionPoint>& result() const { return result_; } // empty when none
    QString problem() const { return problem_; } // why there is no result (empty when there is one)

signals:
    void applyWanted(std::vector<SectionPoint> points);
    void saveAsWanted(QString name, std::vector<SectionPoint> points);

private:
    void buildControls();
    QWidget* makeOperations();
    QGroupBox* makeGroup(const QString& title, const QString& name);
    QWidget* makeViews();
    QWidget* makeButtons();
    void keepSettings();
    void chooseBlendSection(int index);
    void offerSectionFigures();
    void refresh(bool refit);
    void showPlots(bool refit);
    void showFigures();
    void showProblem();

    NativePath normalFolder_;
    NativePath originalFolder_;
    QString name_;
    std::vector<SectionPoint> before_;
    std::vector<SectionPoint> blendWith_;
    std::vector<SectionPoint> result_;
    QString problem_;

    QGroupBox* normaliseGroup_ = nullptr;
    QGroupBox* repanelGroup_ = nullptr;
    QSpinBox* pointCount_ = nullptr;
    QDoubleSpinBox* leadingEdgeBunching_ = nullptr;
    QDoubleSpinBox* trailingEdgeBunching_ = nullptr;
    QGroupBox* thicknessCamberGroup_ = nullptr;
    struct OptionalValue {
        QCheckBox* on = nullptr;
        QDoubleSpinBox* value = nullptr;
        std::optional<double> current() const;
    };
    OptionalValue thickness_, thicknessAt_, camber_, camberAt_;
    QGroupBox* gapGroup_ = nullptr;
    QDoubleSpinBox* gap_ = nullptr;
    QDoubleSpinBox* gapBlend_ = nullptr;
    QGroupBox* noseGroup_ = nullptr;
    QDoubleSpinBox* noseFactor_ = nullptr;
    QDoubleSpinBox* noseBlend_ = nullptr;
    QGroupBox* flapGroup_ = nullptr;
    QDoubleSpinBox* hingeX_ = nullptr;
    QDoubleSpinBox* hingeY_ = nullptr;
    QDoubleSpinBox* flapAngle_ = nullptr;
    QGroupBox* blendGroup_ = nullptr;
    QComboBox* blendSection_ = nullptr;
    QDoubleSpinBox* blendRatio_ = nullptr;

    ZoomPlot* plot_ = nullptr;
    CurvaturePlot* curvature_ = nullptr;
    QComboBox* curvatureScale_ = nullptr;
    QTableWidget* figures_ = nullptr;
    QLabel* problemLabel_ = nullptr;
    QLineEdit* nameEdit_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* saveAs_ = nullptr;
    std::unique_ptr<FormStorage> storage_; // destroyed before the controls it reads
};
