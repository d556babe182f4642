#pragma once

#include "ribs/wingpanel.h"

#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

// A wing panel's numbers as controls: the root and tip sections (chosen
// among the section files listed, or a file browsed for), the plan and the
// ribs, the spars (a table), the stock, the sheeting and the lightening holes
// (a table). Spin boxes allow a little beyond the panel's limits, so that the
// panel's own check can say what is wrong. Tells every change.
class PanelForm : public QWidget {
    Q_OBJECT
public:
    explicit PanelForm(QWidget* parent = nullptr);

    WingPanel panel() const; // the stations left out when they do not read as numbers
    void setPanel(const WingPanel& panel);
    bool stationsRead() const { return stations().has_value(); }

    // The section files offered, named as a panel file names them; the
    // sections chosen stay chosen.
    void listSections(const QStringList& names);
    void setBrowseFolder(const QString& folder) { browseFolder_ = folder; }

signals:
    void changed();

private:
    QWidget* makeSections();
    QWidget* makePlan();
    QWidget* makeSpars();
    QWidget* makeStock();
    QWidget* makeHoles();
    QWidget* sectionChoice(QComboBox*& combo, const char* name);
    QDoubleSpinBox* makeSpin(const char* name, double low, double high, int decimals, const QString& suffix);
    QDoubleSpinBox* makeCellSpin(double low, double high, double value, const QString& suffix);
    void addSparRow(const Spar& spar);
    void addHoleRow(const LighteningHole& hole);
    void browseSection(QComboBox* combo);
    std::optional<std::vector<double>> stations() const;
    void numberChanged();

    QString browseFolder_;
    bool filling_ = false; // the controls are being set: one change is told at the end

    QComboBox* rootSection_ = nullptr;
    QComboBox* tipSection_ = nullptr;
    QDoubleSpinBox* rootChord_ = nullptr;
    QDoubleSpinBox* tipChord_ = nullptr;
    QDoubleSpinBox* span_ = nullptr;
    QDoubleSpinBox* sweep_ = nullptr;
    QDoubleSpinBox* washout_ = nullptr;
    QDoubleSpinBox* pivot_ = nullptr;
    QSpinBox* ribCount_ = nullptr;
    QLineEdit* stations_ = nullptr;
    QTableWidget* spars_ = nullptr;
    QComboBox* leShape_ = nullptr;
    QDoubleSpinBox* leSize_ = nullptr;
    QComboBox* teCut_ = nullptr;
    QDoubleSpinBox* teValue_ = nullptr;
    QDoubleSpinBox* skin_ = nullptr;
    QTableWidget* holes_ = nullptr;
};
