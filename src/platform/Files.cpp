/*
 * Reads and writes whole files, and turns every failure into an exception that names the path. The
 * two blocking reads differ in that one stops at a byte limit; the async functions run the
 * blocking ones on a worker.
 */
#include "platform/Files.h"

#include <algorithm>
#include <array>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kavrel::Files {

bool Exists(const QString& path) {
    return QFileInfo(path).isFile();
}

QByteArray Read(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray data = file.readAll();
        // A read that fails midway still returns the bytes it got, so the error state decides
        // whether they count.
        if (file.error() == QFileDevice::NoError) return data;
    }
    throw FileError("Cannot read " + path + ": " + file.errorString());
}

QByteArray Read(const QString& path, qint64 most) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw FileError("Cannot read " + path + ": " + file.errorString());
    const auto tooLarge = [&] {
        return FileTooLargeError(QString("The file %1 holds more than %2 bytes.").arg(path).arg(most));
    };
    // The size is only what the file says now: the reading stops one byte past the most whatever it says.
    if (file.size() > most) throw tooLarge();
    QByteArray data;
    data.reserve(file.size());
    std::array<char, 65536> chunk{};
    // With a most of 100000, the first read asks for 65536 bytes and the second for 34465. A file
    // of exactly 100000 ends with a read of 0, while one more byte makes 100001 and throws.
    while (const qint64 count = file.read(chunk.data(), std::min<qint64>(chunk.size(), most + 1 - data.size()))) {
        if (count < 0) throw FileError("Cannot read " + path + ": " + file.errorString());
        data.append(chunk.data(), count);
        if (data.size() > most) throw tooLarge();
    }
    return data;
}

void Write(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Without a successful commit the old file stays as it was. A folder that could not be made
    // shows up here as a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        throw FileError("Cannot write " + path + ": " + file.errorString());
    }
}

Task<QByteArray> ReadAsync(QString path) {
    return RunOnWorker([path = std::move(path)] { return Read(path); });
}

Task<> WriteAsync(QString path, QByteArray data) {
    return RunOnWorker([path = std::move(path), data = std::move(data)] { Write(path, data); });
}

}  // namespace kavrel::Files
