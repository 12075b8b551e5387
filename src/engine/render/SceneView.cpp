#include "engine/render/SceneView.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/render/ImageItem.h"

namespace kavrel {

SceneView::SceneView(Engine& engine, QQmlEngine& qml, QQuickItem& display)
    : _engine(engine), _qml(qml), _background(new ImageItem(*this)) {
    setParentItem(&display);
    setZ(-1);
}

SceneView::~SceneView() = default;

bool SceneView::Sync() {
    const Camera* camera = _engine.MainCamera();
    setVisible(camera != nullptr);
    setSize(parentItem()->size());
    _background->setSize(size());
    const bool changed = _background->Show(camera ? camera->Background : QImage());
    _uploads += changed ? 1 : 0;
    return changed;
}

}  // namespace kavrel
