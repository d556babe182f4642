#pragma once

#include "library/findrequest.h"

#include <QDialog>
#include <memory>

class FormStorage;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The Find dialog: the text searched for and where to look for it. The main
// window keeps one object for the whole run and shows it again at each Find.
class FindDialog : public QDialog {
    Q_OBJECT

public:
    explicit FindDialog(QWidget* parent = nullptr);
    ~FindDialog() override;

    // Shows the dialog modally, filled from rec. On OK rec takes the entered
    // values and the result is true; otherwise rec stays as it was.
    bool ask(FindRequest& rec);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();

    QLineEdit* textEdit_ = nullptr;
    QCheckBox* inNameBox_ = nullptr;
    QCheckBox* inFileBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    // Keeps the dialog's place and size; it is centred at its first showing.
    std::unique_ptr<FormStorage> storage_;
};
