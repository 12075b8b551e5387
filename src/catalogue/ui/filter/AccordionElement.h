/*
 * Holds a toggle's label, state and callback for QML, and can be reused: Init fills it, Deinit
 * empties it for the next user.
 */
#pragma once

#include <functional>
#include <utility>

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include "platform/Log.h"

namespace kavrel {

/// The toggle of one filter value. Only the user's changes run its callback.
class AccordionElement : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value READ Value NOTIFY changed)
    Q_PROPERTY(bool isOn READ IsOn NOTIFY changed)

public:
    using QQuickItem::QQuickItem;

    void Init(QString text, std::function<void()> onChanged) {
        _value = std::move(text);
        _onChanged = std::move(onChanged);
        emit changed();
    }
    void Deinit() {
        // The on state is left alone here, so whoever rents the toggle next sets it.
        Init({}, {});
        SetInteractive(true);
    }

    const QString& Value() const { return _value; }
    bool IsOn() const { return _isOn; }
    void SetOn(bool on) {
        _isOn = on;
        emit changed();
    }
    void SetInteractive(bool interactive) { setEnabled(interactive); }

    Q_INVOKABLE void OnToggled(bool on) {
        SetOn(on);
        // The state is already set, so the callback can read it from IsOn; after Deinit there is
        // none to run.
        if (_onChanged) Log::Guarded(_onChanged);
    }

signals:
    void changed();

private:
    QString _value;
    bool _isOn = false;
    std::function<void()> _onChanged;
};

}  // namespace kavrel
