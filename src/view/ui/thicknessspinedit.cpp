/*
 * Keeps the line edit's text as the only state of a spin box: value() reads it through the user's
 * locale and setValue() rewrites it. Steps and the range check on leaving the field go through
 * those two. Typed text is filtered by validate() for length and characters but not for range, so
 * a value above 999 can stand until the focus goes.
 */
#include "view/ui/thicknessspinedit.h"

#include "base/errors.h"
#include "view/pointtexts.h"

#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <cmath>

ThicknessSpinEdit::ThicknessSpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    lineEdit()->setMaxLength(MaxLength);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setAccelerated(false);
    connect(lineEdit(), &QLineEdit::textChanged, this, &ThicknessSpinEdit::changed);
    setValue(10);
}

QString ThicknessSpinEdit::text() const
{
    return lineEdit()->text();
}

void ThicknessSpinEdit::setText(const QString& text)
{
    lineEdit()->setText(text);
}

long double ThicknessSpinEdit::value() const
{
    try {
        return readLocaleNumber(text(), QLocale());
    } catch (const ConversionError&) {
        return 0;
    }
}

void ThicknessSpinEdit::setValue(long double value)
{
    // NaN is tested on its own because it compares false with both bounds and would pass through
    // unclamped.
    if (std::isnan(value) || value < Minimum)
        value = Minimum;
    else if (value > Maximum)
        value = Maximum;
    // The largest text, 999.0, is just MaxLength characters long, so nothing is cut.
    setText(QLocale().toString(static_cast<double>(value), 'f', 1));
}

void ThicknessSpinEdit::stepBy(int steps)
{
    // An empty field reads as 0, so one step up gives 1; setValue() stops a step at the bounds.
    setValue(value() + steps);
    if (style()->styleHint(QStyle::SH_SpinBox_SelectOnStep, nullptr, this))
        selectAll();
}

// Only digits and one decimal separator of the user's locale can be typed;
// an empty or unfinished text is allowed while editing and reads as 0.
QValidator::State ThicknessSpinEdit::validate(QString& input, int& /*pos*/) const
{
    if (input.size() > MaxLength)
        return QValidator::Invalid;
    const QString separator = QLocale().decimalPoint();
    const qsizetype separatorAt = input.indexOf(separator);
    // Looks for a second separator after the first: 1.2.3 is refused.
    if (separatorAt >= 0 && input.indexOf(separator, separatorAt + separator.size()) >= 0)
        return QValidator::Invalid;
    QString digits = input;
    digits.remove(separator);
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return QValidator::Invalid;
    }
    return QValidator::Acceptable;
}

QSize ThicknessSpinEdit::sizeHint() const
{
    ensurePolished();
    const int width = fontMetrics().horizontalAdvance(QStringLiteral("999.0 ")) + 4;
    const int height = lineEdit()->sizeHint().height();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &option, QSize(width, height), this);
}

QSize ThicknessSpinEdit::minimumSizeHint() const
{
    return sizeHint();
}

QAbstractSpinBox::StepEnabled ThicknessSpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    // Both directions stay enabled at the bounds, where setValue() holds the value.
    return StepUpEnabled | StepDownEnabled;
}

void ThicknessSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QAbstractSpinBox::focusOutEvent(event);
    const long double current = value();
    // A text in range stays as typed, 12 not becoming 12.0, while 12345 turns into 999.0.
    if (current < Minimum || current > Maximum)
        setValue(current);
}
