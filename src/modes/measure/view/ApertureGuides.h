#pragma once

#include "core/ar/ARPointReticle.h"
#include "engine/Resources.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/TextLabel.h"
#include "modes/measure/room/ARRoom.h"

namespace kavrel::ARMeasure {

/// The lines, markers and the label that lead the user through measuring a door or a window. The scene owns them.
/// Each stays shown until `Hide`.
class ApertureGuides {
public:
    ApertureGuides(const Resources& resources, Color widthLineColor);

    void Hide();
    /// A level line along the whole wall.
    void ShowLevel(const MeasurementSegment& wall, float y);
    void ShowDimensionLine(Vec3 from, Vec3 to);
    /// A level label stands above `position`, clear of what the user aims at; a turned one lies on it.
    void ShowLabel(Vec3 position, float metres, TextLabel::Upright up = TextLabel::Upright::CameraUp);
    /// The reticle on the side that is being aimed at, with the line back to the first side.
    void ShowReticle(Vec3 position, Vec3 firstSide);
    void ShowSides(Vec3 first, std::optional<Vec3> second);

    Vec3 ReticleTip() const { return _reticleContainer.TipPosition(); }

private:
    LineRenderer& _mountingHeightLine;
    LineRenderer& _dimensionLine;
    TextLabel& _dimensionText;
    ARPointReticle& _reticleContainer;
    LineRenderer& _widthLine;
    SceneObject& _widthPoint1;
    SceneObject& _widthPoint2;
};

}  // namespace kavrel::ARMeasure
