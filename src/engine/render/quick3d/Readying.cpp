#include "engine/render/quick3d/Readying.h"

#include <algorithm>

namespace kavrel::render {

Readying::Readying(Viewport& viewport, GpuMaterials& materials, Readiness& readiness, bool forLater)
    : _viewport(viewport), _readiness(readiness), _warmUp(viewport, materials, _outOfSight, readiness, forLater) {}

bool Readying::Frame(const Pose& eye, const std::vector<LookRef>& waiting, bool smoothEdges, bool idle, bool shows,
                     bool amongOpaque) {
    _outOfSight.Begin(eye);
    HandOver(waiting);
    DrawLooks(waiting, amongOpaque);
    // Common kinds are warmed up only in frames that do nothing else.
    bool changed = _warmUp.Step(smoothEdges, idle && !_outOfSight.IsDrawing(), amongOpaque);
    changed |= _outOfSight.End();
    _viewport.RenewBudget();
    _drawing = shows || _outOfSight.IsDrawing() || _warmUp.DrawsView();
    _viewport.Item().setVisible(_drawing);
    return changed;
}

void Readying::HandOver(const std::vector<LookRef>& waiting) {
    const auto read = [](QObject& reader, const QVariant& texture) {
        reader.property("colorMap").value<QObject*>()->setProperty("texture", texture);
    };
    std::size_t used = 0;
    const auto handOver = [&](GpuImage& image) {
        // What reads it must not wait for a compile either.
        const ShaderVariant variant{ShaderVariant::Program::Unlit, true, Culling::None, {image.Reading()}};
        if (!_readiness.IsWarmedUp(variant)) {
            _readiness.Request(variant);
            return true;
        }
        // Fresh memory for it and its mip maps, the copying of its pixels and the making of its mip maps.
        if (!_viewport.TrySpend(image.Bytes())) return false;
        if (used == _readers.size()) _readers.push_back(_viewport.Create("unlitMaterial"));
        QQuick3DObject& reader = *_readers[used++];
        GpuMaterials::ApplyState(reader, variant);
        read(reader, image.Handle());
        _outOfSight.Draw(reader);
        _readiness.HandedOver(image);
        return true;
    };
    [&] {
        for (const LookRef& look : waiting) {
            for (GpuImage* image : look->Images) {
                if (!_readiness.IsHandedOver(*image) && !handOver(*image)) return;
            }
        }
    }();
    // A reader keeps no map that may go.
    for (std::size_t i = used; i < _readers.size(); ++i) read(*_readers[i], {});
}

void Readying::DrawLooks(const std::vector<LookRef>& waiting, bool amongOpaque) {
    bool blends = false;
    for (const LookRef& look : waiting) {
        const ShaderVariant& variant = look->Program;
        // One drawn in this frame is ready already. A look whose maps are not ready would hand them over beyond the
        // budget.
        if (_readiness.StateOf(variant) != Readiness::State::WarmedUp || !_readiness.AreHandedOver(look->Images)) {
            continue;
        }
        if (!_viewport.TrySpend(FrameBudget::Drawing)) break;
        _outOfSight.Draw(*look->Object);
        _readiness.LookDrawn(variant);
        blends |= variant.Blending;
    }
    // Drawn as the frame that shows them will draw them.
    if (blends && amongOpaque) _warmUp.DrawOpaque();
}

}  // namespace kavrel::render
