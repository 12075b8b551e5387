/*
 * Renders the room and the held picture through an Exposure, and only when something has changed
 * since the same kind of result was last made. Each of the three operations checks its own stored
 * moment first, then refreshes the held print and renders. The moments are separate because a new
 * colour picture does not bring the grey one or the depth up to date.
 */
#include "simulator/camera/Viewfinder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "simulator/camera/Exposure.h"

namespace kavrel::simulator {
namespace {

/// Close to the camera, and as large as both the screen and the sensor show whole.
Rectangle HeldPlace(const Phone& phone) {
    constexpr float Distance = 0.15F;
    constexpr float Fill = 0.86F;
    constexpr float SensorShape = 9.0F / 16;

    const Vec2 screen(phone.ScreenSize.width(), phone.ScreenSize.height());
    // Short side over long side whichever way the screen is turned, and never above the sensor's:
    // 1080 by 2400 gives 0.45, 1080 by 1440 only 0.5625.
    const float shape = std::min({screen.x / screen.y, screen.y / screen.x, SensorShape});
    const Vec2 inView = 2 * Distance * std::tan(glm::radians(Phone::FieldOfView / 2)) *
                        (phone.IsLandscape() ? Vec2(1, shape) : Vec2(shape, 1));
    const Vec2 picture(phone.HeldPicture.width(), phone.HeldPicture.height());
    const float scale = Fill * std::min(inView.x / picture.x, inView.y / picture.y);
    const Pose camera = phone.CameraPose();
    return Rectangle::Facing(camera * Vec3(0, 0, Distance), -camera.Forward(), camera.Up(), picture * scale);
}

/// Several times quicker than `convertToFormat`, which goes through linear light.
QImage ToGrey(const QImage& picture) {
    QImage grey(picture.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < picture.height(); ++y) {
        // The rows are read as 32-bit pixels, so the picture must come in such a format.
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        std::transform(row, row + picture.width(), grey.scanLine(y), [](QRgb color) { return qGray(color); });
    }
    return grey;
}

}  // namespace

QImage Viewfinder::Picture(const View& view) {
    if (Advance(_pictureMoment, view)) _picture = Exposure(_room, view, HeldPrint()).Picture();
    return _picture;
}

QImage Viewfinder::GreyPicture(const View& view) {
    if (Advance(_greyMoment, view)) _grey = ToGrey(Exposure(_room, view, HeldPrint()).Picture());
    return _grey;
}

std::shared_ptr<const DepthImage> Viewfinder::Depth(const View& view) {
    if (Advance(_depthMoment, view)) _depth = std::make_shared<DepthImage>(Exposure(_room, view, HeldPrint()).Depth());
    return _depth;
}

bool Viewfinder::Advance(std::optional<Moment>& last, const View& view) const {
    const Moment now{view, _room.Revision(), _phone.HeldPicture.cacheKey(), _phone.ScreenSize};
    // Before the first call there is no moment, which differs from every real one, so the first
    // result is always rendered.
    return std::exchange(last, now) != now;
}

const Print* Viewfinder::HeldPrint() {
    // HeldPlace divides by the picture's sides, so a null picture must turn back here.
    if (_phone.HeldPicture.isNull()) return nullptr;
    if (_held.Picture.cacheKey() != _phone.HeldPicture.cacheKey()) {
        _held.Picture = _phone.HeldPicture;
        _held.Texture = std::make_shared<const MipTexture>(_held.Picture);
    }
    _held.Place = HeldPlace(_phone);
    return &_held;
}

}  // namespace kavrel::simulator
