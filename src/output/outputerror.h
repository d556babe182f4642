#pragma once

#include "base/errors.h"

// A template or outline that cannot be made or written: a file that is not a
// section, a value out of range, a page too small, a file that cannot be
// written. The message is one line meant for the user as it stands.
class OutputError : public VendrelError {
public:
    using VendrelError::VendrelError;
};
