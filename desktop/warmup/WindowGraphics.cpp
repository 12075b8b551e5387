#include "warmup/WindowGraphics.h"

#include <array>

#include <QCoreApplication>
#include <QOpenGLFunctions>
#include <QQuickGraphicsDevice>
#include <QQuickWindow>

#include "platform/Log.h"
#include "warmup/GraphicsDriver.h"

namespace kavrel {

WindowGraphics::WindowGraphics() {
    _surface.setFormat(Format());
    _surface.create();
    _context.setFormat(Format());
    _thread.reset(QThread::create([this] { Prepare(); }));
    // The context belongs to the thread that makes it current.
    _context.moveToThread(_thread.get());
    _thread->start();
}

WindowGraphics::~WindowGraphics() {
    _thread->wait();
}

QSurfaceFormat WindowGraphics::Format() {
    // As Qt Quick asks for a window's, so that the window can take this context.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    if (format.depthBufferSize() == -1) format.setDepthBufferSize(24);
    if (format.stencilBufferSize() == -1) format.setStencilBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

void WindowGraphics::Prepare() {
    QThread* const gui = QCoreApplication::instance()->thread();
    const bool isCurrent = _context.create() && _context.makeCurrent(&_surface);
    _nameFound.set_value(isCurrent ? GraphicsDriver::NameIn(_context) : QString());
    if (isCurrent) {
        // A map of 4 x 4 has the generator read both the whole map and one of its smaller levels, which it compiles
        // apart.
        QOpenGLFunctions& gl = *_context.functions();
        GLuint map = 0;
        gl.glGenTextures(1, &map);
        gl.glBindTexture(GL_TEXTURE_2D, map);
        const std::array<quint32, 16> pixels{};
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        gl.glGenerateMipmap(GL_TEXTURE_2D);
        gl.glDeleteTextures(1, &map);
        gl.glFinish();
        _context.doneCurrent();
        _isPrepared = true;
    }
    // Its share group is made with it, here, and is deleted at once only on the thread that it belongs to.
    if (_context.shareGroup()) _context.shareGroup()->moveToThread(gui);
    _context.moveToThread(gui);
}

void WindowGraphics::HandTo(QQuickWindow& window) {
    if (window.requestedFormat() != Format()) {
        Log::Warning("The window asks for graphics of another format than were made ahead; it makes its own");
        return;
    }
    // The window makes its graphics when it is first exposed, after what it does on being shown, so the thread has
    // till then.
    _window = &window;
    window.installEventFilter(this);
}

bool WindowGraphics::eventFilter(QObject* watched, QEvent* event) {
    if (watched != _window || event->type() != QEvent::Expose) return false;
    _window->removeEventFilter(this);
    _thread->wait();
    if (_isPrepared) {
        _window->setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&_context));
    } else {
        Log::Warning("The window's graphics could not be made ahead; it makes its own");
    }
    return false;
}

}  // namespace kavrel
