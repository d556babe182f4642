#pragma once

#include <QAbstractSpinBox>
#include <QString>

// The relative-thickness field: a spin box whose value is its text. It shows
// one decimal when the program sets a value, takes at most five characters
// (digits and one decimal separator of the user's locale), lies between 0 and
// 999 (brought into range when it loses the focus) and signals changed() at
// every change of its text, whether typed, stepped or set by the program.
class ThicknessSpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    static constexpr long double Minimum = 0;
    static constexpr long double Maximum = 999;
    static constexpr int MaxLength = 5;

    explicit ThicknessSpinEdit(QWidget* parent = nullptr);

    QString text() const;
    // Sets the text as it stands (cut to five characters); no range check.
    void setText(const QString& text);

    // The text read as a number in the user's locale; 0 when it is not one.
    long double value() const;
    // Brings the value into 0..999 and shows it with one decimal in the
    // user's locale ("12.5", "10.0"); 12.34 is shown as "12.3".
    void setValue(long double value);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void changed();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
};
