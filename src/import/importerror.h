#pragma once

#include "base/errors.h"

// A file that cannot be taken in as a section; the text is the reason, short
// enough to stand after the file's name ("no lines of X Y numbers").
class ImportError : public VendrelError {
public:
    using VendrelError::VendrelError;
};
