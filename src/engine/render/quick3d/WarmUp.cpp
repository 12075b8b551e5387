#include "engine/render/quick3d/WarmUp.h"

#include <algorithm>

#include "engine/graphics/Primitives.h"
#include "engine/render/quick3d/Conversions.h"
#include "platform/Log.h"

namespace kavrel::render {
namespace {

/// Idle frames after the first to leave alone, so that the menu's first moments run smoothly.
constexpr int StartAfter = 10;

QString Describe(const std::array<Sampling, ShaderVariant::MapCount>& maps) {
    QStringList readings;
    for (const Sampling& sampling : maps) {
        const char* wraps[] = {"repeated", "clamped", "mirrored"};
        readings << QString("%1%2").arg(wraps[static_cast<int>(sampling.Wrap)],
                                        sampling.MipMaps ? "" : " without mip maps");
    }
    return readings.join(", ");
}

}  // namespace

WarmUp::WarmUp(Viewport& viewport) : _viewport(viewport), _quad(Primitives::Quad(Vec2(0.001F))) {
    _mesh.Update(*_quad);
    _model = _viewport.Create("model");
    _model->setProperty("geometry", QVariant::fromValue<QQuick3DGeometry*>(&_mesh));
    _model->setProperty("visible", false);
}

void WarmUp::Prepare(const ShaderVariant& variant) {
    if (IsDrawn(variant) || std::ranges::find(_waiting, variant) != _waiting.end()) return;
    _waiting.push_back(variant);
    if (std::ranges::find(_common, variant) == _common.end()) {
        Log::Warning(
            QStringLiteral("A material of a kind that is not warmed up in advance: program %1, maps read as %2")
                .arg(variant.FragmentShader().fileName(), Describe(variant.Maps)));
    }
}

void WarmUp::Forget() {
    _drawn.clear();
    _nextCommon = 0;
    _smoothEdges.reset();
    _materials.Forget();
}

bool WarmUp::Step(const Pose& eye, bool smoothEdges, bool idle) {
    while (!_waiting.empty() && IsDrawn(_waiting.front())) _waiting.pop_front();
    while (_nextCommon < _common.size() && IsDrawn(_common[_nextCommon])) ++_nextCommon;
    // A common variant waits until the helpers have drawn it, and the driver's cache has its program.
    const auto isLetThrough = [this](const ShaderVariant& variant) {
        const auto common = std::ranges::find(_common, variant);
        return !_gate || common == _common.end() ||
               _gate->AllowsCommon(static_cast<std::size_t>(common - _common.begin()));
    };
    const bool warmsAhead = !_gate || _gate->WarmsAhead();
    _model->setProperty("position", BehindTheEye(eye));

    const bool isFirst = !_smoothEdges.has_value();
    _drawsView = _smoothEdges != smoothEdges;
    if (_drawsView) {
        // The view's own first drawing, and that of its effects, is a step of its own; where nothing is drawn ahead of
        // need, it is part of the first that needs it.
        _smoothEdges = smoothEdges;
        _viewport.Item().setProperty("smoothEdges", smoothEdges);
        _drawsView = warmsAhead || !_waiting.empty();
        if (isFirst && idle && warmsAhead && _waiting.empty()) {
            // The first making of mip maps, the other costliest drawing, joins it in the app's first frame, which takes
            // its time anyway, so that no frame of the menu freezes.
            const auto mipMapped =
                std::ranges::find_if(_common, [](const ShaderVariant& variant) { return variant.Maps[0].MipMaps; });
            if (mipMapped != _common.end()) Show(*mipMapped);
        }
        return true;
    }
    if (!_waiting.empty()) {
        const auto next = std::ranges::find_if(_waiting, isLetThrough);
        if (next == _waiting.end()) return false;
        Show(*next);
        _waiting.erase(next);
        return true;
    }
    if (idle && warmsAhead && _nextCommon < _common.size()) {
        if (_idleFrames < StartAfter) {
            ++_idleFrames;
            return false;
        }
        // The next that is let through, in whatever order the helpers report them.
        const auto next =
            std::find_if(_common.begin() + static_cast<std::ptrdiff_t>(_nextCommon), _common.end(),
                         [&](const ShaderVariant& variant) { return !IsDrawn(variant) && isLetThrough(variant); });
        if (next == _common.end()) return false;
        Show(*next);
        return true;
    }
    if (_standIn) {
        // Done for now: nothing more of it is drawn.
        _model->setProperty("visible", false);
        _standIn.reset();
        _materials.DropUnused();
        return true;
    }
    return false;
}

void WarmUp::Show(const ShaderVariant& variant) {
    _standIn = StandIn(variant);
    Mat4 toWorld(1);
    if (variant.Cull == Culling::Front) toWorld[0][0] = -1;
    const Drawable drawable{{_quad, _quad->Revision(), toWorld}, _standIn, _standIn->Revision()};
    _model->setProperty("material", QVariant::fromValue(_materials.For(drawable)->Object.get()));
    _model->setProperty("scale", QVector3D(toWorld[0][0], 1, 1));
    _model->setProperty("visible", true);
    _materials.DropUnused();
    _drawn.insert(variant);
}

}  // namespace kavrel::render
