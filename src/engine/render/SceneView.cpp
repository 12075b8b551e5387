/*
 * Carries the engine's main camera into the Qt Quick scene, between a background image and an
 * image of outlines. Each `Sync` takes a snapshot, passes it to the stage when it is new or the
 * stage is not complete, and then lets the stage get further things ready. `_wanted` holds what
 * was last asked for and `_shown` what the stage last answered with; the two may differ while the
 * stage is incomplete.
 */
#include "engine/render/SceneView.h"

#include <utility>

#include <QQuickWindow>

#include "engine/Engine.h"
#include "engine/render/ImageItem.h"
#include "engine/render/Snapshot.h"
#include "engine/render/maps/OutlinePicture.h"
#include "engine/render/quick3d/Stage.h"
#include "engine/render/quick3d/WarmUpGate.h"

namespace kavrel {

SceneView::SceneView(Engine& engine, QQmlEngine& qml, QQuickItem& display)
    : _engine(engine),
      _background(new ImageItem(*this)),
      _outlines(new ImageItem(*this)),
      _warmUpGate(std::make_unique<render::WarmUpGate>()),
      _stage(std::make_unique<render::Stage>(qml, *this)),
      _wanted(std::make_unique<render::Snapshot>()),
      _shown(std::make_unique<render::Snapshot>()) {
    setParentItem(&display);
    setZ(-1);
    setVisible(false);
    _outlines->setZ(1);
    _stage->WaitFor(*_warmUpGate);
}

SceneView::~SceneView() = default;

bool SceneView::Sync() {
    // The window is known only once the display is in one, so this is tried at each call until it
    // connects.
    if (!_invalidated && window()) {
        _invalidated = connect(window(), &QQuickWindow::sceneGraphInvalidated, this, [this] { OnGraphicsReleased(); });
    }
    const Camera* camera = _engine.MainCamera();
    setSize(_engine.ScreenSize);
    _background->setSize(size());
    bool changed = ShowImage(*_background, camera ? camera->Background : QImage());
    // An unchanged snapshot is shown again while the stage is incomplete, since its answer may
    // have moved on.
    if (auto snapshot = camera ? render::Snapshot::Take(*camera) : render::Snapshot();
        snapshot != *_wanted || !_stage->IsComplete()) {
        changed |= Show(snapshot);
        *_wanted = std::move(snapshot);
    }
    // Follows both steps above, because it tells the stage whether they left the picture
    // unchanged.
    changed |= _stage->GetReady(render::Snapshot::SmoothsEdges(_engine), !changed);
    // Without a camera the view draws only what it gets ready out of sight.
    setVisible(camera != nullptr || _stage->IsDrawing());
    _stage->DropUnused();
    // Last, since what waits for the picture may change the scene.
    _engine.GetClock().PictureTaken(_stage->IsComplete());
    return changed;
}

bool SceneView::IsComplete() const {
    return _stage->IsComplete();
}

std::int64_t SceneView::UploadCount() const {
    return _imageUploads + _stage->UploadCount();
}

bool SceneView::Show(const render::Snapshot& wanted) {
    const render::Snapshot& shown = _stage->Show(wanted);
    if (shown == *_shown) return false;
    // The outlines are painted anew only when something they depend on differs; other changes
    // leave their image as it is.
    if (shown.View != _shown->View || shown.Drawables != _shown->Drawables ||
        shown.OutlineFill != _shown->OutlineFill) {
        const render::OutlinePicture outlines(shown);
        ShowImage(*_outlines, outlines.Image);
        _outlines->setPosition(outlines.Area.topLeft());
        _outlines->setSize(outlines.Area.size());
    }
    *_shown = shown;
    return true;
}

void SceneView::OnGraphicsReleased() {
    // What the stage counted as ready went with the scene graph's resources, so it must be got
    // ready again.
    _stage->ForgetWhatIsReady();
}

bool SceneView::ShowImage(ImageItem& item, const QImage& image) {
    const bool changed = item.Show(image);
    // Clearing an item uploads nothing and is not counted.
    if (changed && !image.isNull()) ++_imageUploads;
    return changed;
}

}  // namespace kavrel
