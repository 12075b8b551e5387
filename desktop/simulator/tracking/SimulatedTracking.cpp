/*
 * Assembles a tracking frame from the room and the phone's pose. What belongs to a running session
 * sits in Session, whose presence means that tracking runs; without it, the calls return empty
 * results or do nothing. The origin is fixed in Start, and frames are expressed relative to it.
 * Anchors and probes added between frames wait in the session until the next Update copies them
 * out. The ids and the configuration live outside the session and so survive a reset.
 */
#include "simulator/tracking/SimulatedTracking.h"

#include <chrono>

#include <QScopeGuard>

#include "simulator/camera/Viewfinder.h"
#include "simulator/tracking/PlaneFinder.h"
#include "simulator/tracking/PrintFinder.h"
#include "simulator/tracking/Surroundings.h"

namespace kavrel::simulator {
namespace {

constexpr QSize CpuImageSize{1280, 720};
/// The tracker sees more than the screen shows: the whole of a 4:3 sensor.
constexpr QSize TrackingImageSize{640, 480};
constexpr int PanoramaHeight = 256;

/// Adds the time until the result is destroyed to `total`.
auto Timed(Seconds& total) {
    // Keep the result in a named variable: a discarded guard is destroyed at once and measures
    // nothing. `total` is held by reference and must outlive it.
    return qScopeGuard(
        [&total, start = std::chrono::steady_clock::now()] { total += std::chrono::steady_clock::now() - start; });
}

QSize DepthSize(QSize screenSize, EnvironmentDepthMode mode) {
    if (mode == EnvironmentDepthMode::Best) return screenSize;
    // A side of 1 pixel divided by 4 rounds to 0, hence the lower limit.
    return (screenSize / (mode == EnvironmentDepthMode::Medium ? 2 : 4)).expandedTo({1, 1});
}

}  // namespace

/// All that a reset forgets.
struct SimulatedTracking::Session {
    Viewfinder Camera;
    PlaneFinder Planes;
    std::optional<PrintFinder> Prints;
    std::optional<LightEstimate> Light;
    std::vector<AnchorState> Anchors;
    std::vector<ProbeState> Probes;
    TrackableId OwnProbe;
};

SimulatedTracking::SimulatedTracking(const Room& room, const Phone& phone, const Clock& clock)
    : _room(room), _phone(phone), _clock(clock) {}

SimulatedTracking::~SimulatedTracking() = default;

void SimulatedTracking::Start() {
    // Just the yaw is taken over, so the session's up axis stays the room's even if the phone is
    // tilted at the start.
    _origin = {_phone.Position, YawRotation(_phone.Yaw)};
    _session = std::make_unique<Session>(Session{{_room, _phone}, {_room.Layout(), _origin, _ids}});
}

void SimulatedTracking::Stop() {
    _session.reset();
}

void SimulatedTracking::Reset() {
    if (IsRunning()) Start();
}

void SimulatedTracking::Configure(const TrackingConfiguration& configuration) {
    // This has to compare before the old configuration is overwritten. Just the print finder is
    // dropped, and the next Update builds one for the new images; planes and anchors stay.
    if (_session && configuration.Images != _configuration.Images) _session->Prints.reset();
    _configuration = configuration;
}

const TrackingFrame& SimulatedTracking::Update(QSize screenSize) {
    const auto timed = Timed(_timeSpent);
    // The returned reference is to this member, so each call replaces what the previous one
    // returned.
    _frame = {};
    if (!_session || screenSize.isEmpty()) return _frame;
    Session& session = *_session;

    const View view = View::Upright(_phone, screenSize);
    _frame.CameraPose = _origin.Inverse() * view.Eye;
    _frame.FieldOfView = view.FieldOfView();
    _frame.Picture = session.Camera.Picture(view);
    if (_configuration.Depth != EnvironmentDepthMode::Disabled) {
        _frame.Depth = session.Camera.Depth(View::Upright(_phone, DepthSize(screenSize, _configuration.Depth)));
    }
    if (_configuration.LightEstimation) {
        // Estimated once per session, since it needs a panorama. The brightness goes into the
        // frame's copy and is measured anew for each picture.
        if (!session.Light) session.Light = EstimateLight(_room, _origin);
        _frame.Light = *session.Light;
        _frame.Light.AverageBrightness = AverageBrightness(_frame.Picture);
    }
    if (_configuration.Planes) {
        session.Planes.Observe(View::Sensor(_phone, TrackingImageSize), _clock.Now());
        _frame.Planes = session.Planes.Planes();
    }
    if (_configuration.Images) {
        if (!session.Prints) session.Prints.emplace(_room, _origin, *_configuration.Images, _ids);
        _frame.Images = session.Prints->Observe(view);
    }
    // Runs before the probes are copied, so that a new one has its panorama in this very frame.
    UpdateProbes();
    _frame.Probes = session.Probes;
    _frame.Anchors = session.Anchors;
    return _frame;
}

void SimulatedTracking::UpdateProbes() {
    Session& session = *_session;
    const auto own = std::ranges::find(session.Probes, session.OwnProbe, &ProbeState::Id);
    if (!_configuration.EnvironmentProbes) {
        // Removes nothing if there is no such probe. `own` is not used after this, as erasing may
        // invalidate it.
        RemoveProbe(session.OwnProbe);
    } else if (own == session.Probes.end()) {
        session.OwnProbe = _ids.Next();
        // From anywhere else, the nearest wall would fill every mirror.
        const Bounds room = Bounds{Vec3(0), _room.Size()}.Transformed(glm::mat4_cast(glm::inverse(_origin.Rotation)));
        // The session's axes are turned by the origin's yaw, so the size is measured along them:
        // after a quarter turn, the room's x and z extents trade places.
        session.Probes.push_back({session.OwnProbe, {_origin.Inverse() * (_room.Size() / 2.0F)}, {}, room.Size()});
    }

    for (ProbeState& probe : session.Probes) {
        // A panorama is drawn once per probe, so later changes in the room do not appear in it.
        if (!probe.Panorama.isNull()) continue;
        // A probe that lies on a surface is taken from a little above it.
        const Vec3 center = _room.KeepInside(_origin * probe.ProbePose.Position + Axis::Up * 0.1F);
        probe.Panorama = DrawPanorama(_room, {center, _origin.Rotation}, PanoramaHeight);
    }
}

QImage SimulatedTracking::AcquireCpuImage() {
    const auto timed = Timed(_timeSpent);
    return _session ? _session->Camera.GreyPicture(View::Sensor(_phone, CpuImageSize)) : QImage();
}

void SimulatedTracking::Raycast(const Ray& ray, TrackableType types, std::vector<ARRaycastHit>& hits) const {
    if (_session && _configuration.Planes) _session->Planes.Raycast(ray, types, hits);
}

std::optional<TrackableId> SimulatedTracking::AddAnchor(const Pose& pose, TrackableId plane) {
    // An invalid plane id asks for a free anchor; a valid but unknown one is refused. The plane is
    // just checked, not stored, so the anchor keeps the pose it was given.
    if (!_session || (plane.IsValid() && !_session->Planes.Knows(plane))) return std::nullopt;
    return _session->Anchors.emplace_back(AnchorState{_ids.Next(), pose}).Id;
}

void SimulatedTracking::RemoveAnchor(TrackableId anchor) {
    if (_session) std::erase_if(_session->Anchors, [anchor](const AnchorState& each) { return each.Id == anchor; });
}

std::optional<TrackableId> SimulatedTracking::AddProbe(const Pose& pose) {
    if (!_session) return std::nullopt;
    return _session->Probes.emplace_back(ProbeState{_ids.Next(), pose}).Id;
}

void SimulatedTracking::RemoveProbe(TrackableId probe) {
    if (_session) std::erase_if(_session->Probes, [probe](const ProbeState& each) { return each.Id == probe; });
}

std::vector<Pose> SimulatedTracking::ScanPoses() const {
    // Three turns in the middle of the room, floor first, in steps smaller than the tracker's narrower field of view.
    constexpr int Step = 45;
    std::vector<Pose> poses;
    for (const int pitch : {Step, 0, -Step}) {
        // Eight turns at each of three pitches make 24 poses.
        for (int yaw = 0; yaw < 360; yaw += Step) poses.push_back({_room.Size() / 2.0F, Euler(Vec3(pitch, yaw, 0))});
    }
    return poses;
}

bool SimulatedTracking::HasFoundRoom() const {
    return _session && _session->Planes.HasFoundRoom();
}

}  // namespace kavrel::simulator
