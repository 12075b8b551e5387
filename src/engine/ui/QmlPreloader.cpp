/*
 * Loads the listed modules' QML files in turn, as the end of one load calls `LoadNext` for the
 * next.
 */
#include "engine/ui/QmlPreloader.h"

#include <QDir>

namespace kavrel {

QmlPreloader::QmlPreloader(QQmlEngine& qml, const QStringList& moduleUris) : _qml(qml) {
    for (QString uri : moduleUris) {
        const QDir folder(":/qt/qml/" + uri.replace('.', '/'));
        for (const QString& file : folder.entryList({"*.qml"})) _waiting << QUrl("qrc" + folder.filePath(file));
    }
    LoadNext();
}

void QmlPreloader::LoadNext() {
    while (!_waiting.isEmpty()) {
        QQmlComponent& component = _components.emplace_back(&_qml, _waiting.takeFirst(), QQmlComponent::Asynchronous);
        // A component that is already done would send no signal to go on from, so the loop takes
        // the next.
        if (!component.isLoading()) continue;
        QObject::connect(
            &component, &QQmlComponent::statusChanged, &component, [this] { LoadNext(); }, Qt::QueuedConnection);
        return;
    }
}

}  // namespace kavrel
