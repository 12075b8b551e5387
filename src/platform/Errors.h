#pragma once

#include <stdexcept>

#include <QString>

namespace kavrel {

/// Base of the app's own failures; `what()` is UTF-8.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// An argument that the callee cannot work with.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// A call that the object's state does not allow.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

class NotImplementedError : public Error {
public:
    using Error::Error;
};

/// Data from outside that is not what it should be: an image, a document, a record.
class FormatError : public Error {
public:
    using Error::Error;
};

/// Ends a task that was cancelled, or whose clock went away. `Spawn` does not log it.
class OperationCancelled : public Error {
public:
    OperationCancelled() : Error("The operation was cancelled.") {}
};

}  // namespace kavrel
