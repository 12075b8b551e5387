/*
 * Ties the room to a tracked image. Choosing a project clears the last one and builds an image
 * library in the background; only then does the image manager start. Its change events create,
 * steer or remove the anchor object. Each pose is snapped and averaged before it becomes the
 * lerper's target, and the room follows as the anchor's child. Listeners hear the anchor's
 * position when it is created and at each update.
 */
#include "modes/plan/anchoring/KavrelARImageAnchor.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "platform/Log.h"

namespace kavrel::ARPlan {
namespace {

// Keeps the largest component with its sign and zeroes the others, without normalizing. X wins a
// tie, then Y: (0.5, -0.5, 0) gives (0.5, 0, 0).
Vec3 NearestWorldAxis(Vec3 direction) {
    const Vec3 size = glm::abs(direction);
    if (size.x >= size.y && size.x >= size.z) return {direction.x, 0, 0};
    return size.y >= size.z ? Vec3(0, direction.y, 0) : Vec3(0, 0, direction.z);
}

}  // namespace

KavrelARImageAnchor::KavrelARImageAnchor(ARTrackedImageManager& imageManager, const Settings& settings)
    : _imageManager(imageManager),
      _settings(settings),
      _stabilizer(settings.StabilityThreshold, settings.AngleStabilityThreshold),
      _imagesChanged(
          imageManager.TrackedImagesChanged.Connect([this](const auto& changes) { OnTrackedImagesChanged(changes); })) {
    _imageManager.SetEnabled(false);
}

void KavrelARImageAnchor::SetActiveProject(ProjectPtr project, SceneObject& sceneRoot) {
    // Must run while `_roomGeometry` still names the old room, so that this room is detached
    // before its anchor is destroyed.
    ClearProject();
    _project = std::move(project);
    _roomGeometry = &sceneRoot;
    Spawn(BuildLibrary(_project));
}

void KavrelARImageAnchor::ClearProject() {
    _imageManager.SetEnabled(false);
    _imageManager.SetReferenceLibrary(nullptr);
    RemoveImageAnchor();
    _project.reset();
    _roomGeometry = {};
}

void KavrelARImageAnchor::SetModeEnabled(bool enabled) {
    _modeEnabled = enabled;
    if (_roomObject) _roomObject->SetActive(enabled);
    if (_imageCenter) _imageCenter->SetActive(enabled);
}

Quat KavrelARImageAnchor::SnapAngle(Quat rotation) {
    // A print with heading 30 and a tilt of 3 degrees has Z as its nearest forward axis and Y as
    // its nearest up axis. The snapped pitch is 0, so only the heading of 30 is kept.
    const Quat snapped =
        LookRotation(NearestWorldAxis(rotation * Axis::Forward), NearestWorldAxis(rotation * Axis::Up));
    const float pitch = EulerAngles(snapped).x;
    const Vec3 angles = EulerAngles(rotation);
    // Pitch wraps at 360, so 359.995 counts as flat just as 0.005 does.
    return std::min(pitch, 360 - pitch) < 0.01F ? YawRotation(angles.y) : Euler({pitch, angles.y, angles.z});
}

Task<> KavrelARImageAnchor::BuildLibrary(ProjectPtr project) {
    if (!_imageManager.SupportsMutableLibrary()) {
        throw InvalidOperationError("This device does not support realtime image library. How did this happen?");
    }
    const WeakRef self(this);
    const auto library = std::make_shared<RuntimeReferenceImageLibrary>();
    co_await library->AddImage(_settings.ReferenceImageName, project->RecognitionImage,
                               project->RecognitionImagePhysicalSize);
    // During the wait this object may have gone or another project may have been chosen; the
    // library is then dropped. `self` is tested first, because `_project` can be read only while
    // the object lives.
    if (!self || _project != project) co_return;

    Log::Development("Detection image added, enabling Image Manager");
    _imageManager.SetReferenceLibrary(library);
    _imageManager.SetEnabled(true);
}

void KavrelARImageAnchor::OnTrackedImagesChanged(const ARTrackedImagesChangedEventArgs& changes) {
    // Removals are handled even while the mode is off, so no anchor stays behind for a print that
    // is gone.
    for (const ARTrackedImage* image : changes.Removed) {
        if (IsReferenceImage(*image)) RemoveImageAnchor();
    }
    if (!_modeEnabled) return;
    for (const ARTrackedImage* image : changes.Added) AddImageAnchor(*image);
    for (const ARTrackedImage* image : changes.Updated) {
        // A print first seen while the mode was off had its addition skipped, so an update has to
        // be able to create the anchor as well.
        if (!AnchorSpawned()) AddImageAnchor(*image);
        UpdateImageAnchor(*image);
    }
}

bool KavrelARImageAnchor::IsReferenceImage(const ARTrackedImage& image) const {
    return image.ReferenceName() == _settings.ReferenceImageName;
}

void KavrelARImageAnchor::AddImageAnchor(const ARTrackedImage& image) {
    Log::Development("Detected image:" + image.ReferenceName());
    if (!IsReferenceImage(image)) return;
    if (!_roomGeometry) {
        Log::Warning("Image anchor was added but the object was not prespawned!");
        return;
    }
    // A repeated detection replaces the anchor instead of adding a second one.
    RemoveImageAnchor();

    Scene& scene = image.GetScene();
    if (_settings.SpawnImageCenterPrefab) {
        const Math::Float3 scale = _project->ProjectScale;
        _imageCenter = &scene.GetResources().Instantiate(ImageCenterTemplate);
        _imageCenter->SetParent(&image.Object(), Keep::LocalValues);
        _imageCenter->SetLocalPosition(Axis::Down);
        _imageCenter->SetLocalScale({scale.X, scale.Y, scale.Z});
    }
    Log::Development("Created object");

    SceneObject& anchor = scene.CreateObject("Room Anchor");
    // The pose has to be set before the lerper is added, since the lerper takes its first target
    // from where the object is then.
    anchor.SetWorldPose(StablePose(image));
    _lerper = &anchor.AddComponent<PositionLerper>(_settings.TargetReachTime, _settings.RotationSpeed);
    GeometryPositionChanged.Raise(anchor.Position());

    _roomObject = _settings.IsPrespawnedObject ? _roomGeometry.Get() : &_roomGeometry->Clone();
    _roomObject->SetParent(&anchor, Keep::LocalValues);
    _roomObject->SetLocalRotation(NoRotation);
    // The paper's Y offset runs along the anchor's Z axis; the height stays 0.
    _roomObject->SetLocalPosition({_project->ProjectPaperOffset.X, 0, _project->ProjectPaperOffset.Y});
    _roomObject->SetActive(true);
}

void KavrelARImageAnchor::UpdateImageAnchor(const ARTrackedImage& image) {
    if (!IsReferenceImage(image) || !_lerper) return;
    const Pose target = StablePose(image);
    _lerper->LerpToPosition(target.Position);
    _lerper->LerpToRotation(target.Rotation);
    // Reports where the anchor is now, not the target, which it reaches over later frames.
    GeometryPositionChanged.Raise(_lerper->Object().Position());
}

void KavrelARImageAnchor::RemoveImageAnchor() {
    if (_roomObject) _roomObject->SetActive(false);
    // The room outlives the anchor, and comes back with the print.
    if (_roomGeometry) _roomGeometry->SetParent(nullptr, Keep::LocalValues);
    if (_imageCenter) _imageCenter->Destroy();
    // By now the room is no longer a child of this object, so it does not go with it.
    if (_lerper) _lerper->Object().Destroy();
    _roomObject = {};
    _imageCenter = {};
    _lerper = {};
}

// Each call adds a sample to both means, so call it once per image event. Snapping comes first, so
// that the tilt of a flat print never reaches the averaged angles.
Pose KavrelARImageAnchor::StablePose(const ARTrackedImage& image) {
    const Pose pose = image.Object().WorldPose();
    return {_stabilizer.StabilizePosition(pose.Position),
            Euler(_stabilizer.StabilizeAngle(EulerAngles(SnapAngle(pose.Rotation))))};
}

}  // namespace kavrel::ARPlan
