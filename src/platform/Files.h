#pragma once

#include <QByteArray>
#include <QString>

#include "platform/Errors.h"
#include "platform/Task.h"

namespace kavrel {

/// A file that could not be read or written. The message names it and the cause.
class FileError : public Error {
public:
    using Error::Error;
};

/// A file larger than the most that its reader takes.
class FileTooLargeError : public FileError {
public:
    using FileError::FileError;
};

/// Whole files. Safe on any thread; failures throw `FileError`.
namespace Files {

/// Whether there is a file, not a folder, at `path`.
bool Exists(const QString& path);

QByteArray Read(const QString& path);
/// Reads no more than `most` bytes, and throws `FileTooLargeError` for a file that holds more, however large it says
/// it is or grows while it is read.
QByteArray Read(const QString& path, qint64 most);
/// Makes the folder if need be. The file is replaced in one step, so that nobody ever finds half of it.
void Write(const QString& path, const QByteArray& data);

// The same on a worker.
Task<QByteArray> ReadAsync(QString path);
Task<> WriteAsync(QString path, QByteArray data);

}  // namespace Files
}  // namespace kavrel
