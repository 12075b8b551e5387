/*
 * Reads a list on the global thread pool and writes it on a pool of its own. Both jobs carry
 * copies of the path and of their callback, so neither refers back to the object. A file that
 * cannot be used is renamed, which frees its name for the next write.
 */
#include "catalogue/providers/ItemListFile.h"

#include <utility>

#include <QFile>
#include <QtConcurrent>

#include "platform/Files.h"
#include "platform/Log.h"

namespace kavrel {
namespace {

void MoveAside(const QString& path, const QString& suffix, const QString& state) {
    QString aside = path + suffix;
    // Earlier copies are kept: when "list.json.damaged" exists, the next is "list.json.damaged2",
    // then "list.json.damaged3".
    for (int number = 2; QFile::exists(aside); ++number) aside = path + suffix + QString::number(number);
    const QString outcome = QFile::rename(path, aside) ? "was moved to " + aside : "could not be moved aside";
    Log::Error("The list " + path + " " + state + ", and " + outcome + ".");
}

void ReadList(const QString& path, qint64 most, const std::function<bool(const QByteArray&)>& parse) {
    // A list that was never saved has no file; that is no error, and `parse` is not called.
    if (!Files::Exists(path)) return;
    try {
        if (!parse(Files::Read(path, most)))
            MoveAside(path, ".other-version", "is of a version that this build does not read");
    } catch (const FileTooLargeError&) {
        MoveAside(path, ".damaged", QString("is larger than %1 bytes, the most for a list of its kind").arg(most));
    } catch (const std::exception& error) {
        MoveAside(path, ".damaged", "is damaged (" + QString::fromUtf8(error.what()) + ")");
    }
}

}  // namespace

ItemListFile::ItemListFile(QString path, qint64 most) : _path(std::move(path)), _most(most) {
    // A single thread keeps the writes in the order of the queue. With more, an older list could
    // be written last and win.
    _writer.setMaxThreadCount(1);
}

QFuture<void> ItemListFile::Read(std::function<bool(const QByteArray&)> parse) const {
    return QtConcurrent::run(QThreadPool::globalInstance(),
                             [path = _path, most = _most, parse = std::move(parse)] { ReadList(path, most, parse); });
}

void ItemListFile::Write(std::function<QByteArray()> serialize) {
    _writer.start(
        [path = _path, serialize = std::move(serialize)] { Log::Guarded([&] { Files::Write(path, serialize()); }); });
}

}  // namespace kavrel
