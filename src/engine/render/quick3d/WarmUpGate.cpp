#include "engine/render/quick3d/WarmUpGate.h"

#include <QByteArray>

namespace kavrel::render {

void WarmUpGate::Read(QByteArrayView line) {
    const QByteArray text = line.toByteArray().trimmed();
    const QByteArray prefix = "common ";
    if (!text.startsWith(prefix)) return;
    bool isNumber = false;
    const qulonglong index = text.mid(prefix.size()).toULongLong(&isNumber);
    if (isNumber) _drawn.insert(static_cast<std::size_t>(index));
}

}  // namespace kavrel::render
