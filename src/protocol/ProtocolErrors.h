#pragma once

#include "platform/Errors.h"

namespace kavrel {

/// Data that names a position outside the array it indexes.
class IndexOutOfRangeError : public FormatError {
public:
    using FormatError::FormatError;
};

/// A map that lacks the key it must have.
class KeyNotFoundError : public FormatError {
public:
    using FormatError::FormatError;
};

}  // namespace kavrel
