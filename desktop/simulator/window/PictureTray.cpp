/*
 * Holds the pictures on offer and puts the chosen one in the phone's view or into the room. The
 * phone's HeldPicture is itself the record of whether one is held. Choosing and holding both end
 * in Report, which sets or clears the problem and tells QML that the properties have changed.
 */
#include "simulator/window/PictureTray.h"

#include "platform/Files.h"
#include "platform/Images.h"

namespace kavrel::simulator {
namespace {

constexpr float A4Width = 0.297F;

std::optional<Vec3> LevelSurfaceAhead(const Room& room, const Phone& phone) {
    const Ray ray{phone.Position, phone.CameraPose().Forward()};
    const auto meet = [&](Vec3 center, Vec2 size) -> std::optional<Vec3> {
        const auto distance = ray.IntersectPlane(center, Axis::Up);
        if (!distance) return std::nullopt;
        const Vec3 offset = glm::abs(ray.GetPoint(*distance) - center);
        if (offset.x > size.x / 2 || offset.z > size.y / 2) return std::nullopt;
        return ray.GetPoint(*distance);
    };
    // The table comes first because it hides the floor beneath it.
    if (const auto onTable = meet(room.TableTopCenter(), room.Layout().TableSize)) return onTable;
    return meet(room.Size() * Vec3(0.5F, 0, 0.5F), {room.Size().x, room.Size().z});
}

}  // namespace

void PictureTray::Add(const QString& name, const QImage& image, float width) {
    _pictures.push_back({name, image, width});
    emit picturesChanged();
    // The first picture is chosen at once, so `_current` is negative just while the tray is empty.
    if (_current < 0) Choose(0);
}

void PictureTray::Open(const QUrl& file) {
    try {
        // Decoding comes before adding, so a file that fails leaves the tray as it was.
        Add(file.fileName(), Images::Decode(Files::Read(file.toLocalFile())), A4Width);
        Choose(static_cast<int>(_pictures.size()) - 1);
    } catch (const Error& error) {
        Report(error.what());
    }
}

void PictureTray::LayDown() {
    if (_current < 0) return;
    const auto place = LevelSurfaceAhead(_room, _phone);
    if (!place) return Report("Aim at the floor or the table first.");
    _room.Lay(_pictures[static_cast<std::size_t>(_current)].Image, static_cast<float>(_width), *place);
    SetHolding(false);
}

QStringList PictureTray::Names() const {
    QStringList names;
    for (const Picture& picture : _pictures) names << picture.Name;
    return names;
}

void PictureTray::Choose(int index) {
    // `at` throws on a bad index before `_current` has changed.
    _width = _pictures.at(static_cast<std::size_t>(index)).Width;
    _current = index;
    // Swaps the picture in hand if one is held, and announces the change either way.
    SetHolding(IsHolding());
}

void PictureTray::SetHolding(bool holding) {
    _phone.HeldPicture = holding && _current >= 0 ? _pictures[static_cast<std::size_t>(_current)].Image : QImage();
    Report({});
}

void PictureTray::Report(const QString& problem) {
    _problem = problem;
    emit changed();
}

}  // namespace kavrel::simulator
