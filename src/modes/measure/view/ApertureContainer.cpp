/*
 * Brings the labels, lines and contact points of one opening up to date in each frame while its UI
 * is shown, using the record handed over in `Init`. The UI starts hidden and `LateUpdate` returns
 * early while it is, so `Init` has to come before the opening is first selected.
 */
#include "modes/measure/view/ApertureContainer.h"

#include <utility>

#include "modes/measure/MeasureMessages.h"
#include "modes/measure/room/LengthText.h"

namespace kavrel::ARMeasure {

ApertureContainer::ApertureContainer(SceneObject& object, Parts parts) : Component(object), _parts(std::move(parts)) {
    SetSelected(false);
}

void ApertureContainer::Init(IEventHub& eventBus, AperturePtr aperture) {
    _eventBus = &eventBus;
    _aperture = std::move(aperture);
}

void ApertureContainer::OnDeleteApertureButtonClick() {
    _eventBus->Publish(ARMeasureApertureDeleteRequestEvent(this, _aperture));
}

void ApertureContainer::LateUpdate() {
    if (!_parts.UI->IsActiveSelf()) return;
    const Vec3 unstretch = 1.0F / Object().LocalScale();
    const Vec3 toFloor = Axis::Down * _aperture->MountingHeight;
    const bool isWindow = _aperture->Type == MeasuredAperture::ApertureType::Window;

    // The inverse scale is turned into the part's own axes, and `abs` drops the signs that a turn
    // brings. With a stretch of (2, 1, 1), a part turned by 90 degrees about z gets (1, 0.5, 1).
    for (SceneObject* part : _parts.UIObjects) part->SetLocalScale(glm::abs(part->LocalRotation() * unstretch));
    for (LineRenderer* line : _parts.MountingHeightLines) {
        line->Object().SetLocalScale(unstretch);
        line->Positions[1] = toFloor;
    }
    for (SceneObject* point : _parts.ContactPoints) {
        point->SetActive(isWindow);
        point->SetLocalPosition(toFloor);
    }
    for (TextLabel* label : _parts.Width) label->Text = LengthText(_aperture->Width);
    for (TextLabel* label : _parts.Height) label->Text = LengthText(_aperture->Height);
    for (TextLabel* label : _parts.MountingHeight) label->Text = LengthText(_aperture->MountingHeight);

    SceneObject& dimension = *_parts.MountingHeightObject;
    dimension.SetActive(isWindow);
    // Only y changes: a mounting height of 0.9 puts the label at -0.45.
    dimension.SetLocalPosition(AtHeight(OnPlan(dimension.LocalPosition()), toFloor.y / 2));
}

}  // namespace kavrel::ARMeasure
