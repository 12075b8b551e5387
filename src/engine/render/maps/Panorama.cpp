/*
 * Paints panoramas by asking, for the centre of each pixel, what linear colour lies in that
 * direction. The answer comes from a formula for a studio room or from the scene around a probe.
 * For the latter, solid things are first drawn into six depth buffers that remember their hits; a
 * colour is then found by meeting a ray with the triangle hit and lighting it. Directions that hit
 * nothing show the studio. Once built, the surroundings are only read, so the painting threads can
 * share them.
 */
#include "engine/render/maps/Panorama.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include <QtConcurrentMap>

#include "engine/render/ColorSpace.h"
#include "engine/render/Surface.h"
#include "engine/render/maps/DepthBuffer.h"
#include "engine/render/maps/MipChain.h"

namespace kavrel::render {
namespace {

/// `colorOf` gives the linear colour for a direction, on many threads at once.
template <class ColorOf>
QImage Paint(int height, const ColorOf& colorOf) {
    QImage image(2 * height, height, QImage::Format_RGB32);
    const float step = glm::radians(180.0F) / static_cast<float>(height);
    std::vector<Vec2> headings;
    for (int x = -height; x < height; ++x) {
        // Heading 0, which is +Z, falls between the two middle columns; at a height of 128 the
        // first column looks to about -179.3 degrees.
        const float heading = (static_cast<float>(x) + 0.5F) * step;
        headings.emplace_back(std::sin(heading), std::cos(heading));
    }
    std::vector<int> rows(static_cast<std::size_t>(height));
    std::iota(rows.begin(), rows.end(), 0);
    // Taken once, before the threads start, because bits() may detach the image. Rows lie without
    // gaps at four bytes a pixel, and each is written by one call.
    auto* pixels = reinterpret_cast<QRgb*>(image.bits());
    QtConcurrent::blockingMap(rows, [&](int y) {
        const float fromTop = (static_cast<float>(y) + 0.5F) * step;
        const float radius = std::sin(fromTop);
        const float up = std::cos(fromTop);
        std::ranges::transform(headings, pixels + y * std::ssize(headings), [&](Vec2 heading) {
            return ToPixel(colorOf(Vec3(heading.x * radius, up, heading.y * radius)));
        });
    });
    return image;
}

Vec3 StudioColor(Vec3 direction) {
    const Vec2 angles = glm::degrees(Vec2(std::atan2(direction.x, direction.z), std::asin(direction.y)));
    // In degrees, heading then elevation: 1 inside, fading over 3 degrees around the edge, so a
    // half width of 11 is full to 9.5 and gone at 12.5. Headings do not wrap, so a patch must not
    // cross 180.
    const auto patch = [&](Vec2 centre, Vec2 half) {
        const Vec2 inside = 1.0F - glm::smoothstep(half - 1.5F, half + 1.5F, glm::abs(angles - centre));
        return inside.x * inside.y;
    };
    const Vec3 floor = glm::mix(Vec3(0.38F, 0.37F, 0.36F), Vec3(0.12F), glm::smoothstep(-32.0F, -14.0F, angles.y));
    const Vec3 walls = glm::mix(Vec3(0.40F, 0.40F, 0.41F), Vec3(0.62F), glm::smoothstep(-10.0F, 60.0F, angles.y));
    Vec3 color = glm::mix(floor, walls, glm::smoothstep(-16.0F, -12.0F, angles.y));
    // Chrome reads as chrome by its dark bands as much as by its bright ones.
    color = glm::mix(color, Vec3(0.05F), patch({125, 8}, {11, 24}) + patch({-45, 8}, {7, 24}));
    // The ceiling lamp's half width of 200 takes in every heading. No two lights overlap, so the
    // sum stays within 1.
    const float lights = patch({-130, 26}, {20, 18}) + patch({65, 24}, {14, 16}) + patch({0, 90}, {200, 14});
    return glm::mix(color, Vec3(1), lights);
}

/// The scene as drawn into the six faces around a probe.
class Surroundings {
public:
    Surroundings(const Snapshot& snapshot, const Pose& eye, int size) : _snapshot(snapshot), _eye(eye), _size(size) {
        for (const Drawable& drawable : snapshot.Drawables) {
            if (!drawable.IsSeen() || !IsSolid(ShadingOf(*drawable.Look))) continue;
            const Surface look(*drawable.Look);
            // A std::map's entries stay where they are as it grows, so these pointers hold. The
            // chains are still empty here and are filled below, once for each texture however many
            // things share it.
            _things.push_back(
                {&drawable.Form, look, ToLinear(look.Tint), look.ColorMap ? &_pictures[look.ColorMap.get()] : nullptr});
        }
        QtConcurrent::blockingMap(_pictures, [](auto& entry) { entry.second = MipChain(entry.first->Image()); });
        const std::vector<CubeFace> faces{CubeFace(0), CubeFace(1), CubeFace(2), CubeFace(3), CubeFace(4), CubeFace(5)};
        // The results keep the order of the faces, so that ColorOf can index them by face.
        _faces = QtConcurrent::blockingMapped<std::vector<std::shared_ptr<DepthBuffer>>>(
            faces, [this](const CubeFace& face) { return Draw(face); });
    }

    /// The mean of the four nearest pixels of a face, which takes the stairs out of what a mirror enlarges.
    Vec3 ColorOf(Vec3 direction) const {
        const int index = CubeFace::Facing(direction);
        const CubeFace face(index);
        const DepthBuffer& buffer = *_faces[static_cast<std::size_t>(index)];
        // Scaled to lie one unit ahead of the eye, where the face reaches from -1 to 1 along both
        // axes.
        const Vec3 onFace = direction / glm::dot(direction, face.Forward);
        const Vec2 place = (Vec2(glm::dot(onFace, face.Right), glm::dot(onFace, face.Up)) + 1.0F) / 2.0F;
        const Ray ray{_eye.Position, _eye.Rotation * direction};

        Vec3 sum(0);
        Vec3 color(0);
        std::optional<std::uint32_t> shaded;
        // Truncation picks the pixels around the place: 8.0 gives 7 and 8. At a border the clamp
        // repeats the face's own edge pixels.
        for (const Vec2 corner : {Vec2(-0.5F), Vec2(0.5F, -0.5F), Vec2(0.5F), Vec2(-0.5F, 0.5F)}) {
            const glm::ivec2 pixel = glm::clamp(glm::ivec2(place * static_cast<float>(_size) + corner), 0, _size - 1);
            if (buffer.Nearness().At(pixel.x, pixel.y) == 0) {
                sum += StudioColor(direction);
                continue;
            }
            const DepthBuffer::Hit hit = buffer.HitAt(pixel.x, pixel.y);
            // All four pixels share one ray, so a shape is shaded again only after another came
            // between: hits on shapes 2, 2, 5, 5 shade twice.
            if (std::exchange(shaded, hit.ShapeIndex) != hit.ShapeIndex) color = Shade(hit, ray);
            sum += color;
        }
        return sum / 4.0F;
    }

private:
    struct Thing {
        const Shape* Form;
        Surface Look;
        Vec3 Tint;
        const MipChain* Picture;
    };

    std::shared_ptr<DepthBuffer> Draw(const CubeFace& face) const {
        const Mat4 projection =
            DepthBuffer::Perspective(_eye.Position, _eye.Rotation * face.Right, _eye.Rotation * face.Up,
                                     _eye.Rotation * face.Forward, _snapshot.View.NearClip);
        auto buffer = std::make_shared<DepthBuffer>(QSize(_size, _size), projection, DepthBuffer::Hits::Remember);
        // In the order of _things, which Shade indexes by the hit's ShapeIndex.
        for (const Thing& thing : _things) buffer->Draw(*thing.Form);
        return buffer;
    }

    Vec3 Shade(DepthBuffer::Hit hit, const Ray& ray) const {
        const auto& [form, look, tint, picture] = _things[hit.ShapeIndex];
        const MeshData& mesh = form->Geometry->Data();
        const auto vertex = [&](std::uint32_t corner) { return mesh.Indices[hit.FirstIndex + corner]; };
        const Vec3 first = TransformPoint(form->ToWorld, mesh.Vertices[vertex(0)]);
        const Vec3 toSecond = TransformPoint(form->ToWorld, mesh.Vertices[vertex(1)]) - first;
        const Vec3 toThird = TransformPoint(form->ToWorld, mesh.Vertices[vertex(2)]) - first;

        // The two barycentric weights and the distance at which the ray meets the triangle.
        const Vec3 meeting = glm::inverse(glm::mat3(toSecond, toThird, -ray.Direction)) * (ray.Origin - first);
        // A triangle edge-on to the ray or without area has no single meeting point, and the
        // inverse can then give infinities or NaN.
        if (!std::isfinite(meeting.x + meeting.y + meeting.z)) return StudioColor(ray.Direction);

        const Vec3 span = glm::cross(toSecond, toThird);
        const Vec3 normal = glm::normalize(span);
        Vec3 albedo = tint;
        if (picture && !mesh.Uvs.empty()) {
            const Vec2 scale(look.UvTransform);
            const Vec2 origin = mesh.Uvs[vertex(0)] * scale;
            const glm::mat2 sides(mesh.Uvs[vertex(1)] * scale - origin, mesh.Uvs[vertex(2)] * scale - origin);
            // How much of the picture lies under one pixel of the panorama.
            const float width = meeting.z * glm::radians(180.0F) / static_cast<float>(_size);
            // Picture area per world area, enlarged by the slant. At size 180 and distance 10 the
            // width is 0.175; a determinant of 1 and a span of length 4 met head on give about
            // 0.0076, and twice that at 60 degrees.
            const float area = width * width * std::abs(glm::determinant(sides) / glm::dot(span, ray.Direction));
            albedo *= picture->At(origin + sides * Vec2(meeting) + Vec2(look.UvTransform.z, look.UvTransform.w), area);
        }
        const Vec3 light = LightAt(ray.GetPoint(meeting.z), glm::faceforward(normal, ray.Direction, normal));
        // Only lamps reach white, which the shader takes for brighter than white.
        return glm::min(albedo * light, 0.8F) + look.Emission;
    }

    Vec3 LightAt(Vec3 position, Vec3 normal) const {
        Vec3 light = _snapshot.Ambient.Evaluate(normal);
        for (const Lamp& lamp : _snapshot.Lamps) {
            const bool isPoint = lamp.Type == LightType::Point;
            // For a point lamp the vector is its position, otherwise the direction in which its
            // light travels.
            const Vec3 toLamp = isPoint ? lamp.Vector - position : -lamp.Vector;
            const float facing = std::max(0.0F, glm::dot(normal, Normalized(toLamp)));
            light += lamp.Radiance * facing * (isPoint ? lamp.Falloff(glm::length(toLamp)) : 1);
        }
        return light;
    }

    // Must outlive this object, as _things points into it as well.
    const Snapshot& _snapshot;
    Pose _eye;
    int _size;
    std::map<const Texture*, MipChain> _pictures;
    std::vector<Thing> _things;
    std::vector<std::shared_ptr<DepthBuffer>> _faces;
};

}  // namespace

QImage MakeStudioPanorama() {
    return Paint(128, StudioColor);
}

QImage CapturePanorama(const Snapshot& snapshot, const ProbeView& probe) {
    // A face spreads 90 degrees over as many pixels as the panorama spreads 180, so it is about
    // twice as fine.
    const int size = std::clamp(probe.Resolution, 16, 512);
    const Surroundings surroundings(snapshot, probe.Placement, size);
    return Paint(size, [&](Vec3 direction) { return surroundings.ColorOf(direction); });
}

}  // namespace kavrel::render
