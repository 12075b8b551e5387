/*
 * Creates one set of guide objects up front, hidden, and then reuses them. Each Show method fills
 * in the positions or the text first and activates the object last, so a guide does not appear at
 * its former place. No Show method hides another guide, so a caller that moves on to a different
 * step calls `Hide` first.
 */
#include "modes/measure/view/ApertureGuides.h"

#include "modes/measure/room/LengthText.h"
#include "modes/measure/view/MeasureTemplates.h"

namespace kavrel::ARMeasure {
namespace {

void ShowAt(SceneObject& object, Vec3 position) {
    object.SetPosition(position);
    object.SetActive(true);
}

void ShowLine(LineRenderer& line, Vec3 from, Vec3 to) {
    line.Positions = {from, to};
    line.Object().SetActive(true);
}

}  // namespace

// The order of the members matters here: the reticle has to be bound before the width line, which
// is looked up on the reticle's object.
ApertureGuides::ApertureGuides(const Resources& resources, Color widthLineColor)
    : _mountingHeightLine(*resources.Instantiate(MeasureTemplates::MountingHeightLine).GetComponent<LineRenderer>()),
      _dimensionLine(*resources.Instantiate(MeasureTemplates::DimensionLine).GetComponent<LineRenderer>()),
      _dimensionText(*resources.Instantiate(MeasureTemplates::GuideLabel).GetComponent<TextLabel>()),
      _reticleContainer(*resources.Instantiate(MeasureTemplates::ApertureReticle).GetComponent<ARPointReticle>()),
      _widthLine(*_reticleContainer.Object().GetComponent<LineRenderer>()),
      _widthPoint1(resources.Instantiate(MeasureTemplates::WidthPoint)),
      _widthPoint2(resources.Instantiate(MeasureTemplates::WidthPoint)) {
    // It lies in the level line, and must be drawn over it.
    Material& width = _widthLine.OwnMaterial();
    width.SetMainColor(widthLineColor);
    width.SetRenderQueue(width.RenderQueue() + 1);
    Hide();
}

void ApertureGuides::Hide() {
    // The width line needs no entry, as it sits on the reticle's object and disappears with it.
    for (SceneObject* guide : {&_mountingHeightLine.Object(), &_dimensionLine.Object(), &_dimensionText.Object(),
                               &_reticleContainer.Object(), &_widthPoint1, &_widthPoint2}) {
        guide->SetActive(false);
    }
}

void ApertureGuides::ShowLevel(const MeasurementSegment& wall, float y) {
    // Both ends get the same `y`, so the line is level even where the two corners differ in
    // height.
    ShowLine(_mountingHeightLine, AtHeight(wall.Point1->PointPosition2D(), y),
             AtHeight(wall.Point2->PointPosition2D(), y));
}

void ApertureGuides::ShowDimensionLine(Vec3 from, Vec3 to) {
    ShowLine(_dimensionLine, from, to);
}

void ApertureGuides::ShowLabel(Vec3 position, float metres, TextLabel::Upright up) {
    _dimensionText.Text = LengthText(metres);
    _dimensionText.Up = up;
    _dimensionText.Lift = up == TextLabel::Upright::CameraUp ? 0.6F : 0;
    ShowAt(_dimensionText.Object(), position);
}

void ApertureGuides::ShowReticle(Vec3 position, Vec3 firstSide) {
    _widthLine.Positions = {firstSide, position};
    ShowAt(_reticleContainer.Object(), position);
}

void ApertureGuides::ShowSides(Vec3 first, std::optional<Vec3> second) {
    ShowAt(_widthPoint1, first);
    // Without a second side, its marker is left as it was.
    if (second) ShowAt(_widthPoint2, *second);
}

}  // namespace kavrel::ARMeasure
