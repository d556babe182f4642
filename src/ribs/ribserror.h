#pragma once

#include "base/errors.h"

// A wing panel or rib set that cannot be made: a value out of range, a panel
// file line that does not read, a section file that is missing, cut-outs that
// leave no rib. The message is one line meant for the user as it stands.
class RibsError : public VendrelError {
public:
    using VendrelError::VendrelError;
};
