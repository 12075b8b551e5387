#pragma once

#include <memory>

#include "platform/device/ICamera.h"
#include "simulator/room/Phone.h"
#include "simulator/room/Room.h"

namespace kavrel::simulator {

/// The phone's camera outside AR. Its sensor is a landscape one, so in portrait the picture lies on its side.
/// The room and the phone must outlive it and its streams.
class SimulatedCamera : public ICamera {
public:
    SimulatedCamera(const Room& room, const Phone& phone) : _room(room), _phone(phone) {}

    std::unique_ptr<ICameraStream> Start(QSize requestedSize) override;

private:
    const Room& _room;
    const Phone& _phone;
};

}  // namespace kavrel::simulator
