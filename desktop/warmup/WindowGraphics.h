#pragma once

#include <future>
#include <memory>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QThread>

class QQuickWindow;

namespace kavrel {

/// The graphics context that the window draws with, made as the app starts, while the app builds its scenes. Meanwhile,
/// on a thread of its own, the driver makes in it what it makes once for each context and keeps in no cache: Mesa's
/// software renderer compiles its generator of mip maps there, 140 to 170 ms, which the first map with mip maps would
/// otherwise add to the frame that draws it, the app's first.
class WindowGraphics : public QObject {
public:
    /// Starts at once. Needs a `QGuiApplication`.
    WindowGraphics();
    WindowGraphics(const WindowGraphics&) = delete;
    WindowGraphics& operator=(const WindowGraphics&) = delete;
    ~WindowGraphics() override;

    /// Has `window`, not yet shown, draw with the context, where that is of the format that the window asks for and was
    /// made: the window waits for the thread as it is first exposed. Otherwise it makes its own, as without this.
    void HandTo(QQuickWindow& window);

    /// The driver's maker, renderer and version, as the context tells them once made; empty where it cannot be made.
    /// Waits for that part of the thread alone.
    QString DriverName() const { return _driverName.get(); }
    /// What the window draws with once handed to it.
    const QOpenGLContext& Context() const { return _context; }
    /// The format of the context: the one that Qt Quick asks for by default.
    static QSurfaceFormat Format();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Prepare();

    QOffscreenSurface _surface;
    QOpenGLContext _context;
    std::promise<QString> _nameFound;
    std::shared_future<QString> _driverName = _nameFound.get_future().share();
    std::unique_ptr<QThread> _thread;
    QQuickWindow* _window = nullptr;
    // Written by the thread, read once it has ended.
    bool _isPrepared = false;
};

}  // namespace kavrel
