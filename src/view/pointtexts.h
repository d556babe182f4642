#pragma once

#include <QLocale>
#include <QString>

// The three blanks and "0.00000" text of the visible point table: rounding
// half away from zero on the 18-significant-digit expansion; a negative value
// that rounds to zero keeps "-" when its magnitude is at least 0.000001;
// magnitudes of 1E18 and more use the full-precision form after the blanks.
// Infinities and NaN read "INF", "-INF" and "NAN" in both forms.
QString formatDisplayValue(long double value, const QLocale& locale = QLocale());

// The full-precision text of the hidden table: at most 15 significant digits,
// no trailing zeros; fixed for 1E-4 <= |v| < 1E15, else "1.5E20"/"5E-5"; zero is "0".
QString formatFullPrecision(long double value, const QLocale& locale = QLocale());

// Reads a cell or field text as a number by the locale's rules: blanks around
// it allowed, optional sign, digits, the locale decimal separator, digits,
// optional exponent (E or e, optional sign, at least one digit). Anything
// else, the empty text and a value beyond the long double range included,
// throws ConversionError("'<text>' is not a valid floating point value").
// A value too small for the range reads as zero.
long double readLocaleNumber(const QString& text, const QLocale& locale = QLocale());

// The value a text written by formatFullPrecision reads back as
// (the value rounded to 15 significant digits).
long double roundToFullPrecision(long double value);

// Whether a finite value reads back from its formatFullPrecision text as
// itself, bit for bit (so -0, whose text "0" reads as +0, does not).
bool keepsFullPrecision(long double value);

// The value a text written by formatDisplayValue reads back as (the value
// rounded to five decimals as shown, or to 15 digits from 1E18 on).
// Infinities and NaN have no such value: they are returned unchanged.
long double roundToDisplay(long double value);

// The same two roundings taken the long way, by writing the text and reading
// it back; the functions above do this only where a value lies too close to
// a rounding boundary to decide without the text. For comparisons in tests.
long double roundToFullPrecisionByText(long double value);
long double roundToDisplayByText(long double value);
