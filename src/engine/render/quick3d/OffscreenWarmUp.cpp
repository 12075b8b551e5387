#include "engine/render/quick3d/OffscreenWarmUp.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlEngine>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

#include "engine/render/quick3d/GpuLighting.h"
#include "engine/render/quick3d/ShaderVariant.h"
#include "engine/render/quick3d/WarmUp.h"
#include "platform/Log.h"

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace kavrel::render {
namespace {

/// The picture that nobody sees.
constexpr int Side = 16;
/// Far more frames than a share takes.
constexpr int MaxFrames = 200;
#ifdef Q_OS_UNIX
constexpr int BackgroundNiceness = 10;
#endif

void Render(QQuickRenderControl& control) {
    control.polishItems();
    control.beginFrame();
    control.sync();
    control.render();
    control.endFrame();
}

/// Draws the share once; with `report`, tells of its steps once they are all drawn.
bool DrawOnce(QQmlEngine& qml, const WarmUpShare& share, bool smoothEdges, bool report) {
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

    const std::vector<ShaderVariant> common = CommonVariants();
    // Sized at once: a view with effects cannot draw into nothing.
    window.contentItem()->setSize({Side, Side});
    Viewport viewport(qml, *window.contentItem());
    // The maps that all materials share, as the stage's view has them.
    const GpuLighting lighting(viewport);
    OutOfSight outOfSight(viewport);
    WarmUp warmUp(viewport, outOfSight);
    viewport.Item().setVisible(false);
    for (const std::size_t index : share) warmUp.Request(common.at(index));
    const auto isDone = [&] {
        return std::ranges::all_of(share, [&](std::size_t index) { return warmUp.IsReady(common[index]); });
    };
    for (int frame = 0; frame == 0 || !isDone(); ++frame) {
        if (frame == MaxFrames) return false;
        QCoreApplication::processEvents();
        outOfSight.Begin(Pose());
        bool changed = warmUp.Step(smoothEdges, false);
        changed |= outOfSight.End();
        viewport.Budget.Renew();
        // Shown as the stage shows it: only while the warm-up draws.
        viewport.Item().setVisible(outOfSight.IsDrawing() || warmUp.DrawsView());
        if (changed) Render(control);
    }
    if (!report) return true;
    for (const std::size_t index : share) std::printf("common %zu\n", index);
    std::fflush(stdout);
    return true;
}

}  // namespace

std::vector<WarmUpShare> WarmUpShares() {
    using enum ShaderVariant::Program;
    const std::vector<ShaderVariant> common = CommonVariants();
    std::vector<WarmUpShare> shares(1);
    std::map<std::tuple<ShaderVariant::Program, bool, std::array<Sampling, ShaderVariant::MapCount>>, std::size_t>
        costly;
    for (std::size_t index = 0; index < common.size(); ++index) {
        const ShaderVariant& variant = common[index];
        std::size_t share = 0;
        if (variant.Shader != Unlit && variant.Shader != ShadowReceiver) {
            const auto [place, isNew] =
                costly.try_emplace({variant.Shader, variant.Blending, variant.Maps}, shares.size());
            if (isNew) shares.emplace_back();
            share = place->second;
        }
        shares[share].push_back(index);
    }
    return shares;
}

int DrawWarmUpOffscreen(std::size_t share, bool smoothEdges) {
    const std::vector<WarmUpShare> shares = WarmUpShares();
    if (share >= shares.size()) return EXIT_FAILURE;
#ifdef Q_OS_UNIX
    // Behind the app, whose own launch and frames come first.
    setpriority(PRIO_PROCESS, 0, BackgroundNiceness);
#endif
    QQmlEngine qml;
    for (const bool report : {false, true}) {
        if (!DrawOnce(qml, shares[share], smoothEdges, report)) {
            Log::Warning(QStringLiteral("The warm-up cannot be drawn off screen."));
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}

}  // namespace kavrel::render
