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

/// Whole files. Safe on any thread; failures throw `FileError`.
namespace Files {

/// Whether there is a file, not a folder, at `path`.
bool Exists(const QString& path);

QByteArray Read(const QString& path);
/// Makes the folder if need be. The file is replaced in one step, so that nobody ever finds half of it.
void Write(const QString& path, const QByteArray& data);

// The same on a worker.
Task<QByteArray> ReadAsync(QString path);
Task<> WriteAsync(QString path, QByteArray data);

}  // namespace Files
}  // namespace kavrel
