#pragma once

#include <QString>

#include "core/settings/SettingsRecord.h"
#include "modes/plan/PlanMessages.h"
#include "modes/plan/anchoring/AnchorStabilizer.h"
#include "modes/plan/anchoring/IGeometryChangeProvider.h"
#include "modes/plan/anchoring/PositionLerper.h"
#include "platform/Task.h"
#include "tracking/ARTrackedImageManager.h"

namespace kavrel::ARPlan {

/// Stands a project on its printed plan. It has the device look for the project's recognition image, and hangs the
/// room under an object "Room Anchor" that follows the print. The room stays its view's to destroy.
class KavrelARImageAnchor final : public IGeometryChangeProvider, public Referable {
public:
    struct Settings {
        QString ReferenceImageName;
        /// Also marks the centre of the print.
        bool SpawnImageCenterPrefab = false;
        /// Whether the room itself goes under the anchor. A copy of it hides no walls.
        bool IsPrespawnedObject = false;
        /// Accepted from the override file, but without effect.
        float StableTrackingTimeForEvent = 3;
        float StabilityThreshold = 0.4F;    ///< world units
        float AngleStabilityThreshold = 2;  ///< degrees
        float TargetReachTime = 0.1F;       ///< seconds
        float RotationSpeed = 100;          ///< degrees a second
        /// Accepted from the override file, but without effect.
        float ScalingSpeed = 0;

        KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Workmodes.ARPlan.ImageAnchoring.KavrelARImageAnchor+Settings",
                               ReferenceImageName, SpawnImageCenterPrefab, IsPrespawnedObject,
                               StableTrackingTimeForEvent, StabilityThreshold, AngleStabilityThreshold, TargetReachTime,
                               RotationSpeed, ScalingSpeed)
    };

    static constexpr const char* ImageCenterTemplate = "ARPlan/ARImageAnchorImageCenter";

    KavrelARImageAnchor(ARTrackedImageManager& imageManager, const Settings& settings);

    /// Lets go of the last project, and starts looking for this one's print.
    void SetActiveProject(ProjectPtr project, SceneObject& sceneRoot);
    void ClearProject();

    /// While this is off, the room is hidden and the print is not followed.
    bool ModeEnabled() const { return _modeEnabled; }
    void SetModeEnabled(bool enabled);

    bool AnchorSpawned() const { return static_cast<bool>(_lerper); }

    /// Only the heading of a print that lies flat; of one that stands, also its roll and its pitch to a right angle.
    static Quat SnapAngle(Quat rotation);

private:
    Task<> BuildLibrary(ProjectPtr project);
    void OnTrackedImagesChanged(const ARTrackedImagesChangedEventArgs& changes);
    bool IsReferenceImage(const ARTrackedImage& image) const;
    void AddImageAnchor(const ARTrackedImage& image);
    void UpdateImageAnchor(const ARTrackedImage& image);
    void RemoveImageAnchor();
    Pose StablePose(const ARTrackedImage& image);

    ARTrackedImageManager& _imageManager;
    const Settings& _settings;
    AnchorStabilizer _stabilizer;
    ProjectPtr _project;
    WeakRef<SceneObject> _roomGeometry;
    /// What hangs under the anchor: `_roomGeometry`, or a copy of it.
    WeakRef<SceneObject> _roomObject;
    WeakRef<SceneObject> _imageCenter;
    /// On "Room Anchor".
    WeakRef<PositionLerper> _lerper;
    bool _modeEnabled = false;
    Connection _imagesChanged;
};

}  // namespace kavrel::ARPlan
