#pragma once

#include <cstdint>
#include <memory>

#include <QQuick3DObject>
#include <QQuickItem>

#include "engine/render/quick3d/FrameBudget.h"

class QQmlEngine;

namespace kavrel::render {

/// Owns the `View3D` of Viewport.qml and makes the objects that go into it, which must be destroyed before it is.
class Viewport {
public:
    Viewport(QQmlEngine& qml, QQuickItem& parent);

    QQuickItem& Item() const { return *_item; }
    /// A new instance, in the scene, of the component that Viewport.qml has under that property.
    std::unique_ptr<QQuick3DObject> Create(const char* component) const;
    void Adopt(QQuick3DObject& object) const;

    /// Counts the meshes and pictures handed over.
    std::int64_t Uploads = 0;
    /// What this frame has taken in and got ready so far.
    FrameBudget Budget;

private:
    std::unique_ptr<QQuickItem> _item;
};

}  // namespace kavrel::render
