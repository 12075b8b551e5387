#pragma once

#include <functional>

#include <QByteArray>
#include <QString>
#include <QThreadPool>

namespace kavrel {

/// The file of one local list. Writes run on a worker in the order they were asked for, each replacing the file in
/// one step, and the destructor waits for them: the next reader finds the latest list, even after the app has exited.
class ItemListFile {
public:
    explicit ItemListFile(QString path);

    /// Hands the file's content, if there is a file, to `parse`. When that answers false the file is of another
    /// version; when it throws the file is damaged. Either way it is logged and kept under another name, so that the
    /// next write does not take the place of a list that another build could still read.
    void Read(const std::function<bool(const QByteArray&)>& parse) const;

    /// `serialize` runs on the worker, so it must own what it reads. A failure is logged.
    void Write(std::function<QByteArray()> serialize);

private:
    void MoveAside(const QString& suffix, const QString& state) const;

    QString _path;
    QThreadPool _writer;
};

}  // namespace kavrel
