/*
 * Keeps a pool of tiny quads, shows one for each material drawn in a frame and places them all
 * behind the eye. Models are reused from frame to frame, and `End` hides those left over.
 */
#include "engine/render/quick3d/OutOfSight.h"

#include "engine/graphics/Primitives.h"
#include "engine/render/quick3d/Conversions.h"

namespace kavrel::render {

OutOfSight::OutOfSight(Viewport& viewport) : _viewport(viewport), _quad(Primitives::Quad(Vec2(0.001F))) {
    _mesh.Update(*_quad);
}

void OutOfSight::Begin(const Pose& eye) {
    _usedBefore = _used;
    _used = 0;
    _place = BehindTheEye(eye);
}

void OutOfSight::Draw(QQuick3DObject& material, bool mirrored) {
    if (_used == _models.size()) {
        auto& model = _models.emplace_back(_viewport.Create("model"));
        model->setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(&_mesh));
    }
    QObject& model = *_models[_used++];
    model.setProperty("material", QVariant::fromValue(&material));
    model.setProperty("position", _place);
    model.setProperty("scale", QVector3D(mirrored ? -1 : 1, 1, 1));
    model.setProperty("visible", true);
}

// With three drawn in the last frame and one now, models 1 and 2 are hidden and let go of their
// materials; that too counts as a change.
bool OutOfSight::End() {
    for (std::size_t i = _used; i < _usedBefore; ++i) {
        _models[i]->setProperty("visible", false);
        _models[i]->setProperty("material", QVariant::fromValue<QObject*>(nullptr));
    }
    return _used > 0 || _usedBefore > 0;
}

}  // namespace kavrel::render
