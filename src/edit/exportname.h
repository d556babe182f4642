#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

// The thickness field's text read as a number by the locale's rules (blanks
// around it, optional sign, digits, the locale's decimal separator, digits,
// optional exponent); 0 when the text is not such a number or is out of range.
long double thicknessValue(const QString& text, const QLocale& locale = QLocale());

// The Normal file an Original section is exported to: the original file name
// up to its first ".", the integer part of the thickness, "_", its tenths
// digit (dropped digits never round up), ".dat". The digits come from the
// decimal text itself, so 12.3 gives 12_3 exactly. A thickness outside the
// field's range 0 to 999 is named as the nearer end of that range.
// Example: ("wing12.epr", "12.75") -> "wing1212_7.dat".
QString exportFileName(const QString& originalFileName, const QString& thicknessText,
                       const QLocale& locale = QLocale());

// The same for a file name held as the bytes the folder listing gave: the
// bytes up to the first "." are kept as they are, whatever their encoding.
QByteArray exportFileBytes(const QByteArray& originalFileName, const QString& thicknessText,
                           const QLocale& locale = QLocale());
