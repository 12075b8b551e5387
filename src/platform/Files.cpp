#include "platform/Files.h"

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
        if (file.error() == QFileDevice::NoError) return data;
    }
    throw FileError("Cannot read " + path + ": " + file.errorString());
}

void Write(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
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
