#pragma once

#include "engine/SceneObject.h"
#include "modes/placement/view/ARPlaceRaycaster.h"

namespace kavrel::ARPlace {

/// Carries one object to the floor point of the ray caster's last cast.
class ARPlaceReticle {
public:
    ARPlaceReticle(const Camera& camera, const ARPlaceRaycaster& raycaster) : _camera(camera), _raycaster(raycaster) {}

    /// Null lets go.
    void SetMovingObject(SceneObject* object) { _activeObject = object; }

    /// Without a floor point the object stays where it is. With `updateRotation` it turns to face the camera.
    void UpdateReticle(bool updateRotation) const;

private:
    const Camera& _camera;
    const ARPlaceRaycaster& _raycaster;
    WeakRef<SceneObject> _activeObject;
};

}  // namespace kavrel::ARPlace
