/*
 * Declares the QML root item that holds pointers to the placement mode's screens and tooltip
 * controllers, all filled in from QML.
 */
#pragma once

#include <QQuickItem>

#include "modes/placement/ui/ARPlaceLoadingUI.h"
#include "modes/placement/ui/ARPlaceOptionsUI.h"
#include "modes/placement/ui/ARPlaceUI.h"
#include "modes/placement/ui/GeometryRotationUI.h"
#include "shell/tooltips/TooltipController.h"

namespace kavrel::ARPlace {

/// The root of PlacementScreens.qml, through which the installer reaches each screen for its `Init`.
class ARPlaceScreens : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kavrel::ARPlace::ARPlaceUI* main MEMBER Main REQUIRED)
    Q_PROPERTY(kavrel::ARPlace::ARPlaceOptionsUI* options MEMBER Options REQUIRED)
    Q_PROPERTY(kavrel::ARPlace::GeometryRotationUI* rotationPanel MEMBER Rotation REQUIRED)
    Q_PROPERTY(kavrel::ARPlace::ARPlaceLoadingUI* loading MEMBER Loading REQUIRED)
    Q_PROPERTY(kavrel::TooltipController* tooltips MEMBER Tooltips REQUIRED)
    Q_PROPERTY(kavrel::TooltipController* moveModeTooltips MEMBER MoveModeTooltips REQUIRED)

public:
    using QQuickItem::QQuickItem;

    // Null until QML has set the properties. REQUIRED makes creation from QML fail if one is left
    // out, so code that gets a finished root can count on each having been assigned. They are
    // plain pointers, and this class deletes none of them.
    ARPlaceUI* Main = nullptr;
    ARPlaceOptionsUI* Options = nullptr;
    GeometryRotationUI* Rotation = nullptr;
    ARPlaceLoadingUI* Loading = nullptr;
    TooltipController* Tooltips = nullptr;
    TooltipController* MoveModeTooltips = nullptr;
};

}  // namespace kavrel::ARPlace
