#pragma once

#include <QString>

// What the Find dialog asks for: the text searched for, exactly as entered,
// and whether to look in the section names and in the file names.
struct TFindRec {
    QString Text;
    bool InName = true;
    bool InFile = true;
};
