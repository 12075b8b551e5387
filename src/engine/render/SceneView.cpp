#include "engine/render/SceneView.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/render/ImageItem.h"
#include "engine/render/Snapshot.h"
#include "engine/render/maps/OutlinePicture.h"
#include "engine/render/quick3d/Stage.h"
#include "engine/render/quick3d/WarmUp.h"
#include "engine/render/quick3d/WarmUpHelper.h"

namespace kavrel {

SceneView::SceneView(Engine& engine, QQmlEngine& qml, QQuickItem& display)
    : _engine(engine),
      _qml(qml),
      _background(new ImageItem(*this)),
      _outlines(new ImageItem(*this)),
      _warmUp(std::make_unique<render::WarmUp>(qml, display)),
      _shown(std::make_unique<render::Snapshot>()) {
    setParentItem(&display);
    setZ(-1);
    setVisible(false);
    _outlines->setZ(1);
}

SceneView::~SceneView() = default;

void SceneView::StartWarmUpHelpers(const QString& executable) {
    _warmUpHelper = std::make_unique<render::WarmUpHelper>(executable, render::Snapshot::SmoothsEdges(_engine));
    _warmUp->WaitFor(_warmUpHelper->Gate());
}

bool SceneView::Sync() {
    const Camera* camera = _engine.MainCamera();
    if (camera && !_stage) _stage = std::make_unique<render::Stage>(_qml, *this, *_warmUp);
    if (!_stage) return _warmUp->Step(render::Snapshot::SmoothsEdges(_engine), true);

    setVisible(camera != nullptr);
    setSize(_engine.ScreenSize);
    _background->setSize(size());
    bool changed = ShowImage(*_background, camera ? camera->Background : QImage());
    if (auto snapshot = camera ? render::Snapshot::Take(*camera) : render::Snapshot(); snapshot != *_shown) {
        Show(std::move(snapshot));
        changed = true;
    }
    changed |= _stage->Reveal();
    changed |= _warmUp->Step(render::Snapshot::SmoothsEdges(_engine), !changed);
    _stage->DropUnused();
    return changed;
}

bool SceneView::IsComplete() const {
    return !_stage || _stage->IsComplete();
}

std::int64_t SceneView::UploadCount() const {
    return _imageUploads + (_stage ? _stage->UploadCount() : 0);
}

void SceneView::Show(render::Snapshot snapshot) {
    _stage->Show(snapshot, *_shown);
    if (snapshot.View != _shown->View || snapshot.Drawables != _shown->Drawables ||
        snapshot.OutlineFill != _shown->OutlineFill) {
        const render::OutlinePicture outlines(snapshot);
        ShowImage(*_outlines, outlines.Image);
        _outlines->setPosition(outlines.Area.topLeft());
        _outlines->setSize(outlines.Area.size());
    }
    *_shown = std::move(snapshot);
}

bool SceneView::ShowImage(ImageItem& item, const QImage& image) {
    const bool changed = item.Show(image);
    if (changed && !image.isNull()) ++_imageUploads;
    return changed;
}

}  // namespace kavrel
