/*
 * Splits the common shader variants into shares for helper processes and draws one share in a
 * hidden window. `WarmUpShares` deals out places in `CommonVariants()` and `DrawWarmUpOffscreen`
 * looks them up there again, so both sides must have the same list in the same order;
 * `CommonVariantsKey` hashes it in that order, with the shaders. Drawing goes frame by frame:
 * variants are requested from a `Readiness`, and those found warmed up are reported and struck
 * off.
 */
#include "engine/render/quick3d/OffscreenWarmUp.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include "engine/render/quick3d/GpuLighting.h"
#include "engine/render/quick3d/GpuMaterials.h"
#include "engine/render/quick3d/Readiness.h"
#include "engine/render/quick3d/Readying.h"
#include "engine/render/quick3d/ShaderVariant.h"

namespace kavrel::render {
namespace {

/// Far more frames than a share takes.
constexpr int MaxFrames = 200;

}  // namespace

std::vector<WarmUpShare> WarmUpShares(std::size_t most) {
    using enum ShaderVariant::Program;
    const std::vector<ShaderVariant> common = CommonVariants();
    std::vector<WarmUpShare> shares(1);
    std::map<std::tuple<ShaderVariant::Program, bool, std::array<Sampling, ShaderVariant::MapCount>>, std::size_t>
        costly;
    for (std::size_t index = 0; index < common.size(); ++index) {
        const ShaderVariant& variant = common[index];
        std::size_t share = 0;
        if (variant.Shader != Unlit && variant.Shader != ShadowReceiver) {
            // `shares.size()` is the place that a new share is about to get: with only the cheap
            // share there, the first costly key maps to 1. A key seen before keeps its place.
            const auto [place, isNew] =
                costly.try_emplace({variant.Shader, variant.Blending, variant.Maps}, shares.size());
            if (isNew) shares.emplace_back();
            share = place->second;
        }
        shares[share].push_back(index);
    }
    if (shares.size() <= most) return shares;
    // Dealt in turn: with five shares and two helpers, the first gets 0, 2 and 4, the second 1 and
    // 3. A `most` of 0 counts as 1, which keeps the remainder below defined.
    std::vector<WarmUpShare> dealt(std::max<std::size_t>(most, 1));
    for (std::size_t share = 0; share < shares.size(); ++share) {
        WarmUpShare& into = dealt[share % dealt.size()];
        into.insert(into.end(), shares[share].begin(), shares[share].end());
    }
    return dealt;
}

QByteArray CommonVariantsKey() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // What is drawn of each: blended kinds beside an opaque one too.
    hash.addData("with company\n");
    // The space keeps numbers apart: 1 and 12 would otherwise hash like 11 and 2.
    const auto add = [&](int number) { hash.addData(QByteArray::number(number) + ' '); };
    for (const ShaderVariant& variant : CommonVariants()) {
        QFile shader(':' + variant.FragmentShader().path());
        hash.addData(shader.open(QIODevice::ReadOnly) ? shader.readAll() : variant.FragmentShader().toEncoded());
        add(variant.Blending);
        add(static_cast<int>(variant.Cull));
        for (const Sampling& sampling : variant.Maps) {
            add(static_cast<int>(sampling.Wrap));
            add(sampling.MipMaps);
        }
    }
    return hash.result().toHex();
}

bool DrawWarmUpOffscreen(QQmlEngine& qml, QQuickItem& content, const WarmUpShare& share, bool smoothEdges,
                         const WarmUpShareDrawing& drawing) {
    const std::vector<ShaderVariant> common = CommonVariants();
    Viewport viewport(qml, content);
    // The maps that all materials share, as the stage's view has them.
    const GpuLighting lighting(viewport);
    Readiness readiness;
    GpuMaterials materials(viewport, readiness);
    Readying readying(viewport, materials, readiness, true);
    viewport.Item().setVisible(false);
    for (const std::size_t index : share) readiness.Request(common.at(index));
    std::vector<std::size_t> left = share;
    for (int frame = 0; frame == 0 || !left.empty(); ++frame) {
        if (frame == MaxFrames) return false;
        QCoreApplication::processEvents();
        for (const std::size_t index : drawing.Wanted()) {
            // Numbers that are not in this share or are already drawn are passed over. Each
            // request goes to the front, so the last one named ends up first.
            if (std::ranges::find(left, index) != left.end()) readiness.Request(common[index], true);
        }
        // As the stage's frames go when it shows nothing.
        const bool changed = readying.Frame(Pose(), {}, smoothEdges, false, false);
        materials.DropUnused();
        if (changed) drawing.Draw();
        // Told only once it is drawn, which is when the driver compiles it.
        const auto drawn = std::ranges::stable_partition(
            left, [&](std::size_t index) { return !readiness.IsWarmedUp(common[index]); });
        // `drawn` is a view into `left`, so the callbacks must run before the erase.
        for (const std::size_t index : drawn) drawing.Drawn(index);
        left.erase(drawn.begin(), drawn.end());
    }
    return true;
}

}  // namespace kavrel::render
