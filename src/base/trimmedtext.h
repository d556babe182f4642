#pragma once

#include <QString>

// The text without the characters of code 32 or less (blanks, tabs, line
// ends and other control characters) at either end.
QString trimControlCharacters(const QString& text);
