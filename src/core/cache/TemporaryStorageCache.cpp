/*
 * Maps a root and a resource to one file and moves whole entries in and out of it, on the calling
 * thread or on a worker. Failed writes are logged and end with the entry removed, while failed
 * reads reach the caller. The asynchronous calls work out the path before the worker starts, so
 * the work there needs neither the cache object nor the caller's strings.
 */
#include "core/cache/TemporaryStorageCache.h"

#include <array>
#include <optional>

#include <QCryptographicHash>
#include <QFile>

#include "core/logging/KvLog.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kavrel {
namespace {

// Hashing turns any text, such as a URL with slashes, into a file name of 32 hex digits. The upper
// case is part of the name where the file system tells cases apart.
QString CacheId(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

void Discard(const QString& path, const QString& reason) {
    Log::Error(reason);
    QFile::remove(path);
}

// A failed write also removes what was stored there before, so that an outdated entry is not taken
// for the new one.
void WriteOrDiscard(const QString& path, const QByteArray& data) {
    try {
        Files::Write(path, data);
    } catch (const FileError& error) {
        Discard(path, error.what());
    }
}

/// An entry past its most could only be read to be thrown away, each time it is asked for: it goes at once.
QByteArray ReadOrDrop(const QString& path, qint64 most) {
    try {
        return Files::Read(path, most);
    } catch (const FileTooLargeError& error) {
        Discard(path, QString("A cached entry is dropped. ") + error.what());
        // The caller still sees the error; the entry is gone, so its next `IsCached` says no.
        // Other read errors pass through and leave the file.
        throw;
    }
}

/// Unlike `readAll`, this tells a failure from the end.
std::optional<QByteArray> ReadToEnd(QIODevice& stream) {
    QByteArray data;
    std::array<char, 16384> chunk{};
    // Zero ends the loop. A negative count is an error but also counts as true, so it has to be
    // caught inside.
    while (const qint64 count = stream.read(chunk.data(), chunk.size())) {
        if (count < 0) return std::nullopt;
        data.append(chunk.data(), count);
    }
    return data;
}

}  // namespace

TemporaryStorageCache::TemporaryStorageCache(const AppPaths& paths) : _cachePath(paths.TemporaryCache + "/cache/") {
    KvLog::LogTrace("TemporaryStorageCache", "ctor", "Cache initialized to: " + _cachePath);
}

bool TemporaryStorageCache::IsCached(const QString& rootIdentifier, const QString& resourceIdentifier) const {
    return Files::Exists(PathOf(rootIdentifier, resourceIdentifier));
}

QString TemporaryStorageCache::Load(const QString& rootIdentifier, const QString& resourceIdentifier,
                                    ReplyKind kind) const {
    return QString::fromUtf8(ReadOrDrop(ExistingPathOf(rootIdentifier, resourceIdentifier), MostReplyBytes(kind)));
}

Task<QByteArray> TemporaryStorageCache::LoadAsync(const QString& rootIdentifier, const QString& resourceIdentifier,
                                                  ReplyKind kind) const {
    // The captures are evaluated here, so an entry that is not cached throws at the call. One that
    // disappears afterwards fails in the task instead.
    return RunOnWorker([path = ExistingPathOf(rootIdentifier, resourceIdentifier), most = MostReplyBytes(kind)] {
        return ReadOrDrop(path, most);
    });
}

void TemporaryStorageCache::Store(const QString& rootIdentifier, const QString& resourceIdentifier,
                                  const QString& resource) {
    WriteOrDiscard(PathOf(rootIdentifier, resourceIdentifier), resource.toUtf8());
}

Task<> TemporaryStorageCache::StoreAsync(const QString& rootIdentifier, const QString& resourceIdentifier,
                                         const QByteArray& resource) {
    // The byte array is captured by value, which shares its data rather than duplicating it and
    // keeps it alive until the worker has written it.
    return RunOnWorker(
        [path = PathOf(rootIdentifier, resourceIdentifier), resource] { WriteOrDiscard(path, resource); });
}

Task<> TemporaryStorageCache::StoreAsync(const QString& rootIdentifier, const QString& resourceIdentifier,
                                         QIODevice& resource) {
    // The stream is used up before the first wait, and nothing that was passed by reference is
    // touched after it.
    if (const auto data = ReadToEnd(resource)) {
        co_await StoreAsync(rootIdentifier, resourceIdentifier, *data);
    } else {
        // What was read before the failure is not stored, and an older entry under this name goes
        // too.
        Discard(PathOf(rootIdentifier, resourceIdentifier),
                "Cannot cache " + resourceIdentifier + ": " + resource.errorString());
    }
}

void TemporaryStorageCache::Remove(const QString& rootIdentifier, const QString& resourceIdentifier) {
    // Removing a file that does not exist merely returns false, which is ignored here.
    QFile::remove(PathOf(rootIdentifier, resourceIdentifier));
}

QString TemporaryStorageCache::PathOf(const QString& root, const QString& resource) const {
    // The root is the folder, so the same resource under two roots has two separate entries.
    return _cachePath + CacheId(root) + "/" + CacheId(resource) + ".dat";
}

QString TemporaryStorageCache::ExistingPathOf(const QString& root, const QString& resource) const {
    QString path = PathOf(root, resource);
    if (!Files::Exists(path)) throw InvalidOperationError("File does not exist in cache!");
    return path;
}

}  // namespace kavrel
