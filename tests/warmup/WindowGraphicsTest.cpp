#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "warmup/GraphicsDriver.h"
#include "warmup/WindowGraphics.h"

namespace kavrel::test {
namespace {

/// A red window of its own; `drawsWith` is the context current while it draws.
struct RedWindow {
    RedWindow() {
        Window.setColor(Qt::red);
        Window.resize(64, 64);
        QObject::connect(
            &Window, &QQuickWindow::beforeRendering, &Window, [this] { DrawsWith = QOpenGLContext::currentContext(); },
            Qt::DirectConnection);
    }
    QRgb Shown() {
        Window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
        return Window.grabWindow().pixel(32, 32);
    }

    QQuickWindow Window;
    const QOpenGLContext* DrawsWith = nullptr;
};

TEST(WindowGraphics, TheWindowDrawsWithTheContextMadeAhead) {
    const LogCapture log;
    WindowGraphics graphics;
    RedWindow red;
    graphics.HandTo(red.Window);
    EXPECT_EQ(red.Shown(), qRgb(255, 0, 0));
    EXPECT_EQ(red.DrawsWith, &graphics.Context());
    EXPECT_TRUE(log.Lines().filter("graphics").isEmpty()) << log.Lines().join('\n').toStdString();
}

// The warm-up's helpers need the driver's name, which the context made ahead spares a context of their own.
TEST(WindowGraphics, NameTheDriverAsAContextOfItsOwnWould) {
    const WindowGraphics graphics;
    const QString name = graphics.DriverName();
    EXPECT_FALSE(name.isEmpty());
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext own;
    ASSERT_TRUE(own.create() && own.makeCurrent(&surface));
    EXPECT_EQ(name, GraphicsDriver::NameIn(own));
    own.doneCurrent();
}

// One that asks for another format than was made ahead makes its own, as without it.
TEST(WindowGraphics, AWindowThatAsksForOtherGraphicsMakesItsOwnAndSaysSo) {
    const LogCapture log;
    WindowGraphics graphics;
    RedWindow red;
    QSurfaceFormat format = WindowGraphics::Format();
    format.setAlphaBufferSize(8);
    red.Window.setFormat(format);
    graphics.HandTo(red.Window);
    EXPECT_EQ(red.Shown(), qRgb(255, 0, 0));
    EXPECT_NE(red.DrawsWith, &graphics.Context());
    EXPECT_TRUE(log.Contains("another format"));
}

}  // namespace
}  // namespace kavrel::test
