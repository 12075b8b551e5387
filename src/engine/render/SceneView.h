#pragma once

#include <cstdint>
#include <memory>

#include <QQuickItem>

class QQmlEngine;

namespace kavrel {

class Engine;
class ImageItem;

namespace render {
class Stage;
class WarmUpGate;
struct Snapshot;
}  // namespace render

/// Shows what the engine's main camera sees: the device camera's picture, the scene over it, and outlines. It fills
/// the display beneath all screens and takes no input. Without a camera it holds nothing of any scene, and shows only
/// while it gets kinds of material ready, out of sight.
///
/// Destroy it before the QML engine and the window.
class SceneView : public QQuickItem {
public:
    SceneView(Engine& engine, QQmlEngine& qml, QQuickItem& display);
    ~SceneView() override;

    /// Says when its warm-up draws the common kinds of material ahead of need, and whether at all.
    render::WarmUpGate& GetWarmUpGate() { return *_warmUpGate; }

    /// Brings the picture up to date, and tells the engine's clock whether it shows the scene whole; once a frame.
    /// Returns whether the window must be drawn again.
    bool Sync();

    /// Whether the picture shows the scene whole. What needs a new kind of material or a new map takes a few frames
    /// to show, all of it in one frame, so that no frame is held up long by getting them ready.
    bool IsComplete() const;

    /// How many meshes and pictures have been handed to the graphics card so far.
    std::int64_t UploadCount() const;

private:
    /// Returns whether the picture changed.
    bool Show(const render::Snapshot& wanted);
    /// What was made ready for the window's graphics is gone with them.
    void OnGraphicsReleased();
    bool ShowImage(ImageItem& item, const QImage& image);

    Engine& _engine;
    ImageItem* _background;
    ImageItem* _outlines;
    std::unique_ptr<render::WarmUpGate> _warmUpGate;
    std::unique_ptr<render::Stage> _stage;
    /// The last snapshot taken, and what the stage shows of it.
    std::unique_ptr<render::Snapshot> _wanted;
    std::unique_ptr<render::Snapshot> _shown;
    QMetaObject::Connection _invalidated;
    std::int64_t _imageUploads = 0;
};

}  // namespace kavrel
