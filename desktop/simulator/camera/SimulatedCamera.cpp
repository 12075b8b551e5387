/*
 * Hands out streams that draw the simulated room whenever a picture is asked for. A stream fixes
 * its mode at the start but reads the phone anew for each picture.
 */
#include "simulator/camera/SimulatedCamera.h"

#include <algorithm>
#include <array>

#include "simulator/camera/Viewfinder.h"

namespace kavrel::simulator {
namespace {

constexpr std::array Modes{QSize(640, 360), QSize(1280, 720), QSize(1920, 1080)};

class Stream : public ICameraStream {
public:
    Stream(const Room& room, const Phone& phone, QSize mode) : _phone(phone), _viewfinder(room, phone), _mode(mode) {}

    QImage Picture() override { return _viewfinder.Picture(View::Sensor(_phone, _mode)); }
    int VideoRotationAngle() const override { return _phone.IsLandscape() ? 0 : 90; }
    bool VideoVerticallyMirrored() const override { return false; }

private:
    const Phone& _phone;
    Viewfinder _viewfinder;
    QSize _mode;
};

}  // namespace

std::unique_ptr<ICameraStream> SimulatedCamera::Start(QSize requestedSize) {
    const int longSide = std::max(requestedSize.width(), requestedSize.height());
    // Only the longer side counts, so a request of 720 by 1280 also picks 1280 by 720. At 960 the
    // first two modes are equally near, and the earlier, smaller one wins.
    const QSize nearest = std::ranges::min(Modes, {}, [&](QSize mode) { return std::abs(mode.width() - longSide); });
    return std::make_unique<Stream>(_room, _phone, nearest);
}

}  // namespace kavrel::simulator
