#pragma once

#include "base/errors.h"

// A shaping operation that cannot be applied to a section (too few points,
// a value out of its range, a result that would not be a simple outline);
// the message says which and why, for the user.
class ShapingError : public VendrelError {
public:
    using VendrelError::VendrelError;
};
