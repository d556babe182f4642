#pragma once

#include <QDialog>
#include <array>
#include <memory>

class ColorComboBox;
class FormStorage;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

// The Options dialog: colour and style of the plot's appearance rows. Its
// form storage keeps the choices in the section "Options" under the names
// the drawing reads; they are saved whenever the dialog closes.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int RowCount = 5;

    explicit OptionsDialog(QWidget* parent = nullptr);
    ~OptionsDialog() override;

    // Shows the dialog modally and hides it afterwards; the choices have been
    // saved when it returns.
    void editSettings();

    FormStorage& formStorage() const { return *storage_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void createRow(QWidget* sheet, int row);
    QFrame* createButtonPanel();
    void orderTabs();
    void createFormStorage();

    QTabWidget* pages_ = nullptr;
    QWidget* colorSheet_ = nullptr;
    std::array<QLabel*, RowCount> labels_{};
    std::array<ColorComboBox*, RowCount> colorBoxes_{};
    std::array<QComboBox*, RowCount> styleBoxes_{};
    QFrame* buttonPanel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    std::unique_ptr<FormStorage> storage_;
};
