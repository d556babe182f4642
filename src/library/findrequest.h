#pragma once

#include <QString>

// What the Find dialog asks for: the text searched for, exactly as entered,
// and whether to look in the section names and in the file names.
struct FindRequest {
    QString text;
    bool inNames = true;
    bool inFiles = true;
};

// Where the next search begins: at the first entry, or after the selected one.
enum class SearchStart { FromFirst, AfterCurrent };
