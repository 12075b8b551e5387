#pragma once

#include <QString>

#include "platform/Errors.h"

namespace kavrel {

/// A web request that failed, or whose reply cannot be used.
class NetworkException : public Error {
public:
    enum class FailureReason { Unknown, ServerError, NotFound };

    NetworkException() : NetworkException(FailureReason::Unknown, QString()) {}
    NetworkException(FailureReason reason, const QString& message) : Error(message), Reason(reason) {}

    FailureReason Reason;
};

}  // namespace kavrel
