#pragma once

#include <deque>

#include <QQmlComponent>
#include <QStringList>
#include <QUrl>

namespace kavrel {

/// Has the files of QML modules loaded on the QML engine's own thread, and keeps them loaded, so that no scene has to
/// wait for that. One at a time: a screen that is needed meanwhile does not queue behind them all.
class QmlPreloader {
public:
    QmlPreloader(QQmlEngine& qml, const QStringList& moduleUris);

private:
    void LoadNext();

    QQmlEngine& _qml;
    QList<QUrl> _waiting;
    std::deque<QQmlComponent> _components;
};

}  // namespace kavrel
