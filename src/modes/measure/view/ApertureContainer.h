#pragma once

#include <vector>

#include "core/events/IEventHub.h"
#include "engine/SceneObject.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/TextLabel.h"
#include "modes/measure/room/ARRoom.h"

namespace kavrel::ARMeasure {

/// One door or window in the scene. Its object is stretched to the opening's size; the container keeps the dimensions
/// on it unstretched and up to date.
class ApertureContainer : public Component {
public:
    /// All of them lie below the container's object.
    struct Parts {
        /// Shown only while the opening is selected.
        SceneObject* UI = nullptr;
        /// Kept at their own size.
        std::vector<SceneObject*> UIObjects;
        std::vector<TextLabel*> Width;
        std::vector<TextLabel*> Height;
        std::vector<TextLabel*> MountingHeight;
        // These start at the lower edge and reach, or stand half way to, the floor.
        SceneObject* MountingHeightObject = nullptr;
        std::vector<LineRenderer*> MountingHeightLines;
        std::vector<SceneObject*> ContactPoints;
    };

    ApertureContainer(SceneObject& object, Parts parts);

    void Init(IEventHub& eventBus, AperturePtr aperture);

    const AperturePtr& Aperture() const { return _aperture; }
    void SetSelected(bool selected) const { _parts.UI->SetActive(selected); }
    /// Asks the view to remove the opening.
    void OnDeleteApertureButtonClick();

private:
    void LateUpdate() override;

    Parts _parts;
    IEventHub* _eventBus = nullptr;
    AperturePtr _aperture;
};

}  // namespace kavrel::ARMeasure
