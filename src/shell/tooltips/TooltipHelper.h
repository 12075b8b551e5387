#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "platform/Localization.h"

namespace kavrel {

/// One hint on the screen. TooltipBubble.qml gives it its looks.
class TooltipHelper : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* text MEMBER Text REQUIRED)
    Q_PROPERTY(QQuickItem* icon MEMBER Icon REQUIRED)

public:
    explicit TooltipHelper(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    /// An empty `icon` hides the icon; an empty `iconColor` leaves its colour.
    void SetTooltipIcon(const QString& icon, const QString& iconColor) const;
    /// Shows the translation of the term `text`, or else the text itself.
    void SetTooltipText(const QString& text, const Localization& localization) const;

    QQuickItem* Text = nullptr;
    QQuickItem* Icon = nullptr;
};

}  // namespace kavrel
