#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "simulator/room/Phone.h"
#include "simulator/room/Room.h"
#include "simulator/tracking/TrackableIds.h"
#include "tracking/ITrackingBackend.h"

namespace kavrel::simulator {

/// The tracking service of the simulated phone. The room, the phone and the clock must outlive it.
class SimulatedTracking : public ITrackingBackend {
public:
    SimulatedTracking(const Room& room, const Phone& phone, const Clock& clock);
    ~SimulatedTracking() override;

    TrackingCapabilities Capabilities() const override { return {}; }
    /// Begins a new session, with its origin at the phone.
    void Start() override;
    void Stop() override;
    void Reset() override;
    void Configure(const TrackingConfiguration& configuration) override;
    const TrackingFrame& Update(QSize screenSize) override;
    QImage AcquireCpuImage() override;
    void Raycast(const Ray& ray, TrackableType types, std::vector<ARRaycastHit>& hits) const override;
    std::optional<TrackableId> AddAnchor(const Pose& pose, TrackableId plane) override;
    void RemoveAnchor(TrackableId anchor) override;
    std::optional<TrackableId> AddProbe(const Pose& pose) override;
    void RemoveProbe(TrackableId probe) override;

    bool IsRunning() const { return _session != nullptr; }
    /// In room coordinates: `SessionOrigin() * point` takes a point of the session into the room.
    Pose SessionOrigin() const { return _origin; }
    /// Poses for `Phone::SetPose` from which, with one frame at each, the floor and the walls are found whole.
    std::vector<Pose> ScanPoses() const;
    /// Whether the floor and every wall have been found whole.
    bool HasFoundRoom() const;
    /// The real time that `Update` and `AcquireCpuImage` have taken so far.
    Seconds TimeSpent() const { return _timeSpent; }

private:
    struct Session;

    void UpdateProbes();

    const Room& _room;
    const Phone& _phone;
    const Clock& _clock;
    TrackingConfiguration _configuration;
    Pose _origin;
    TrackableIds _ids;
    std::unique_ptr<Session> _session;
    TrackingFrame _frame;
    Seconds _timeSpent{};
};

}  // namespace kavrel::simulator
