#include "warmup/OffscreenHelper.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

#include "app/App.h"
#include "platform/Log.h"

namespace kavrel::OffscreenHelper {
namespace {

/// The picture that nobody sees.
constexpr int Side = 16;
constexpr QByteArrayView Prefix = "common ";

void Render(QQuickRenderControl& control) {
    control.polishItems();
    control.beginFrame();
    control.sync();
    control.render();
    control.endFrame();
}

/// Draws the share once, into a texture of its own graphics context.
bool DrawOnce(QQmlEngine& qml, const std::vector<std::size_t>& share, bool smoothEdges) {
    QQuickRenderControl control;
    QQuickWindow window(&control);
    window.resize(Side, Side);
    if (!control.initialize()) return false;
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) return false;
    QOpenGLFunctions& gl = *context->functions();
    GLuint target = 0;
    gl.glGenTextures(1, &target);
    gl.glBindTexture(GL_TEXTURE_2D, target);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Side, Side, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    window.setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(target, {Side, Side}));

    // Sized at once: a view with effects cannot draw into nothing.
    window.contentItem()->setSize({Side, Side});
    return App::DrawWarmUpOffscreen(qml, *window.contentItem(), share, smoothEdges, [&] { Render(control); });
}

}  // namespace

int Run(const QStringList& arguments) {
    bool isShare = false;
    bool isCount = false;
    const uint share = arguments.value(0).toUInt(&isShare);
    const uint count = arguments.value(1).toUInt(&isCount);
    if (!isShare || !isCount || arguments.size() != 3) return EXIT_FAILURE;
    const auto shares = App::WarmUpShares(count);
    if (share >= shares.size()) return EXIT_FAILURE;
    QQmlEngine qml;
    for (int time = 0; time < 2; ++time) {
        if (!DrawOnce(qml, shares[share], arguments[2] == "1")) {
            Log::Warning(QStringLiteral("The warm-up cannot be drawn off screen."));
            return EXIT_FAILURE;
        }
    }
    for (const std::size_t index : shares[share]) std::fputs(Report(index).constData(), stdout);
    std::fflush(stdout);
    return EXIT_SUCCESS;
}

QByteArray Report(std::size_t index) {
    return Prefix.toByteArray() + QByteArray::number(static_cast<qulonglong>(index)) + '\n';
}

std::optional<std::size_t> ReadReport(QByteArrayView line) {
    const QByteArrayView text = line.trimmed();
    if (!text.startsWith(Prefix)) return std::nullopt;
    bool isNumber = false;
    const qulonglong index = text.sliced(Prefix.size()).toULongLong(&isNumber);
    if (!isNumber) return std::nullopt;
    return static_cast<std::size_t>(index);
}

}  // namespace kavrel::OffscreenHelper
