#pragma once

#include <functional>

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QThreadPool>

namespace kavrel {

/// The file of one local list. It is read on a worker, to a most. Writes run on a worker of their own in the order they
/// were asked for, each replacing the file in one step, and the destructor waits for them: the next reader finds the
/// latest list, even after the app has exited.
class ItemListFile {
public:
    /// A file of more than `most` bytes is taken for damaged, unread.
    ItemListFile(QString path, qint64 most);

    /// Starts reading the file, if there is one, and hands its content to `parse` on the worker, which must own what it
    /// fills. When that answers false the file is of another version; when it throws, or the file holds more than the
    /// most, the file is damaged. Either way it is logged and kept under another name, so that the next write does not
    /// take the place of a list that another build could still read. The reading does not need this object to stay.
    QFuture<void> Read(std::function<bool(const QByteArray&)> parse) const;

    /// `serialize` runs on the worker, so it must own what it reads. A failure is logged.
    void Write(std::function<QByteArray()> serialize);

private:
    QString _path;
    qint64 _most;
    QThreadPool _writer;
};

}  // namespace kavrel
