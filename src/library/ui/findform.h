#pragma once

#include "library/findrec.h"

#include <QDialog>
#include <memory>

class FormStorage;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The Find dialog: the text searched for and where to look for it. The main
// window keeps one object for the whole run and shows it again at each Find.
class TFindForm : public QDialog {
    Q_OBJECT

public:
    explicit TFindForm(QWidget* parent = nullptr);
    ~TFindForm() override;

    // Shows the dialog modally, filled from rec. On OK rec takes the entered
    // values and the result is true; otherwise rec stays as it was.
    bool Execute(TFindRec& rec);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();

    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    // Keeps the dialog's place and size; it is centred at its first showing.
    std::unique_ptr<FormStorage> storage_;
};
