#pragma once

#include "modes/shared/ui/RotationPanel.h"

namespace kavrel::ARPlace {

/// Lets the user turn the selected object with the drum.
class GeometryRotationUI : public kavrel::RotationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GeometryRotationUI(QQuickItem* parent = nullptr) : RotationPanel(parent, "GeometryRotationUI") {}
};

}  // namespace kavrel::ARPlace
