#pragma once

#include <QString>

// What the Find dialog asks for: the text searched for, exactly as entered,
// and whether to look in the section names and in the file names.
struct FindRequest {
    QString text;
    bool inNames = true;
    bool inFiles = true;
};

// Where a search of a library's lists starts: at its first entry, or at the
// entry after the one selected ("Find &next").
enum class SearchStart { FromFirst, AfterCurrent };
