#include "catalogue/providers/ItemListFile.h"

#include <utility>

#include <QFile>

#include "platform/Files.h"
#include "platform/Log.h"

namespace kavrel {

ItemListFile::ItemListFile(QString path) : _path(std::move(path)) {
    _writer.setMaxThreadCount(1);
}

void ItemListFile::Read(const std::function<bool(const QByteArray&)>& parse) const {
    if (!Files::Exists(_path)) return;
    try {
        if (!parse(Files::Read(_path))) MoveAside(".other-version", "is of a version that this build does not read");
    } catch (const std::exception& error) {
        MoveAside(".damaged", "is damaged (" + QString::fromUtf8(error.what()) + ")");
    }
}

void ItemListFile::Write(std::function<QByteArray()> serialize) {
    _writer.start(
        [path = _path, serialize = std::move(serialize)] { Log::Guarded([&] { Files::Write(path, serialize()); }); });
}

void ItemListFile::MoveAside(const QString& suffix, const QString& state) const {
    QString aside = _path + suffix;
    for (int number = 2; QFile::exists(aside); ++number) aside = _path + suffix + QString::number(number);
    const QString outcome = QFile::rename(_path, aside) ? "was moved to " + aside : "could not be moved aside";
    Log::Error("The list " + _path + " " + state + ", and " + outcome + ".");
}

}  // namespace kavrel
