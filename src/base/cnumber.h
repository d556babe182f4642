#pragma once

#include <locale.h>
#include <stdlib.h>

// Numbers in files and in the tables' texts are read in the C locale (a
// decimal point), never the user's.
inline long double readCNumber(const char* text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtold_l(text, nullptr, cLocale);
}
