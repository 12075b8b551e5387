#pragma once

#include <QtQml/qqmlregistration.h>

#include "modes/shared/ui/RotationPanel.h"

namespace kavrel::ARTile {

/// Lets the user turn the pattern with the drum.
class TileRotationUI : public RotationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TileRotationUI(QQuickItem* parent = nullptr) : RotationPanel(parent, "TileRotationUI") {}
};

}  // namespace kavrel::ARTile
