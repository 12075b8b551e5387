/*
 * Shows a text and passes a click on to the callback given to Init, through a guarded call.
 */
#pragma once

#include <functional>
#include <utility>

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "platform/Log.h"

namespace kavrel {

/// Stands for one filter value that is switched on.
class ChipsElement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)

public:
    using QQuickItem::QQuickItem;

    void Init(QString text, std::function<void()> onClick) {
        _text = std::move(text);
        _onClick = std::move(onClick);
        emit textChanged();
    }

    // The callback may lead to the removal of this very chip, so its owner must delete it later,
    // not during the call.
    Q_INVOKABLE void OnChipsElementClick() { Log::Guarded(_onClick); }

signals:
    void textChanged();

private:
    QString _text;
    std::function<void()> _onClick;
};

}  // namespace kavrel
