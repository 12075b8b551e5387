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

    /// How many meshes and pictures have been handed over.
    std::int64_t UploadCount() const { return _uploads; }
    /// A mesh or a picture of `bytes` is handed over in this frame, whatever the budget: what a frame shows must be.
    void TakeIn(qint64 bytes) {
        ++_uploads;
        _budget.Spend(bytes);
    }
    /// Takes `cost` from this frame's budget for getting something ready out of sight; returns whether it fitted.
    bool TrySpend(qint64 cost) { return _budget.TrySpend(cost); }
    /// This frame's getting ready is over: the next frame has the whole budget. Once a frame.
    void RenewBudget() { _budget.Renew(); }

private:
    std::unique_ptr<QQuickItem> _item;
    std::int64_t _uploads = 0;
    /// What this frame has taken in and got ready so far.
    FrameBudget _budget;
};

}  // namespace kavrel::render
