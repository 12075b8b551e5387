#pragma once

#include "engine/ui/ItemExtension.h"

namespace kavrel {

/// Sets one side of its item from the other.
class AspectRatioFitter : public ItemExtension {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Mode aspectMode MEMBER AspectMode NOTIFY changed)
    Q_PROPERTY(qreal aspectRatio READ AspectRatio WRITE SetAspectRatio NOTIFY changed)

public:
    enum class Mode { WidthControlsHeight, HeightControlsWidth };
    Q_ENUM(Mode)

    using ItemExtension::ItemExtension;

    /// Width divided by height.
    qreal AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(qreal ratio);

    Mode AspectMode = Mode::WidthControlsHeight;

signals:
    void changed();

private:
    void OnCreated() override;
    void Fit();

    qreal _aspectRatio = 1;
};

}  // namespace kavrel
