#pragma once

#include <QString>

// The texts under which form storage keeps property values in the settings
// store. Stored numbers always use "." whatever the user's locale.
namespace StoredText {

// A real in the general form: at most 18 significant digits, no trailing
// zeros, "." as separator, an exponent as "1E-5" / "1.5E20"; zero is "0".
QString fromReal(long double value);

// The text with blanks and control characters removed from both ends.
QString trimmed(const QString& text);

// A whole decimal number; a text that is not one gives 0.
int toInt(const QString& text);

}
