#include "engine/render/maps/Panorama.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/render/ColorSpace.h"
#include "engine/render/Surface.h"
#include "engine/render/maps/DepthBuffer.h"

namespace kavrel::render {
namespace {

/// `colorOf` gives the linear colour for a direction.
template <class ColorOf>
QImage Paint(int height, const ColorOf& colorOf) {
    QImage image(2 * height, height, QImage::Format_RGB32);
    const float step = glm::radians(180.0F) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float fromTop = (static_cast<float>(y) + 0.5F) * step;
        for (int x = 0; x < image.width(); ++x) {
            const float heading = (static_cast<float>(x - height) + 0.5F) * step;
            const Vec2 level = Vec2(std::sin(heading), std::cos(heading)) * std::sin(fromTop);
            row[x] = ToPixel(colorOf(Vec3(level.x, std::cos(fromTop), level.y)));
        }
    }
    return image;
}

Vec3 StudioColor(Vec3 direction) {
    const Vec2 angles = glm::degrees(Vec2(std::atan2(direction.x, direction.z), std::asin(direction.y)));
    const auto patch = [&](Vec2 centre, Vec2 half) {
        const Vec2 inside = 1.0F - glm::smoothstep(half - 1.5F, half + 1.5F, glm::abs(angles - centre));
        return inside.x * inside.y;
    };
    const Vec3 floor = glm::mix(Vec3(0.38F, 0.37F, 0.36F), Vec3(0.12F), glm::smoothstep(-32.0F, -14.0F, angles.y));
    const Vec3 walls = glm::mix(Vec3(0.40F, 0.40F, 0.41F), Vec3(0.62F), glm::smoothstep(-10.0F, 60.0F, angles.y));
    Vec3 color = glm::mix(floor, walls, glm::smoothstep(-16.0F, -12.0F, angles.y));
    // Chrome reads as chrome by its dark bands as much as by its bright ones.
    color = glm::mix(color, Vec3(0.05F), patch({125, 8}, {11, 24}) + patch({-45, 8}, {7, 24}));
    const float lights = patch({-130, 26}, {20, 18}) + patch({65, 24}, {14, 16}) + patch({0, 90}, {200, 14});
    return glm::mix(color, Vec3(1), lights);
}

/// The scene as drawn into the six faces around a probe.
class Surroundings {
public:
    Surroundings(const Snapshot& snapshot, const Pose& eye, int size) : _snapshot(snapshot), _eye(eye) {
        std::map<const Texture*, QImage> coarse;
        for (const Drawable& drawable : snapshot.Drawables) {
            if (!drawable.IsSeen() || !IsSolid(ShadingOf(*drawable.Look))) continue;
            Thing& thing = _things.emplace_back(&drawable.Form, Surface(*drawable.Look));
            if (!thing.Look.ColorMap) continue;
            // A pixel of the panorama covers many texels. Reading just one of them would break fine lines into dashes.
            QImage& colors = coarse[&*thing.Look.ColorMap];
            if (colors.isNull())
                colors = thing.Look.ColorMap->Image().scaled(size / 4, size / 4, Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation);
            thing.Colors = colors;
        }
        for (int index = 0; index < 6; ++index) {
            const CubeFace face(index);
            const Mat4 projection =
                DepthBuffer::Perspective(eye.Position, eye.Rotation * face.Right, eye.Rotation * face.Up,
                                         eye.Rotation * face.Forward, snapshot.View.NearClip);
            DepthBuffer& buffer = _faces.emplace_back(QSize(size, size), projection, DepthBuffer::Hits::Remember);
            for (const Thing& thing : _things) buffer.Draw(*thing.Form);
        }
    }

    Vec3 ColorOf(Vec3 direction) const {
        const int index = CubeFace::Facing(direction);
        const CubeFace face(index);
        const DepthBuffer& buffer = _faces[static_cast<std::size_t>(index)];
        const int size = buffer.Nearness().Width;
        const Vec3 onFace = direction / glm::dot(direction, face.Forward);
        const Vec2 place = (Vec2(glm::dot(onFace, face.Right), glm::dot(onFace, face.Up)) + 1.0F) / 2.0F;
        const glm::ivec2 pixel = glm::clamp(glm::ivec2(place * static_cast<float>(size)), 0, size - 1);
        if (buffer.Nearness().At(pixel.x, pixel.y) == 0) return StudioColor(direction);
        return Shade(buffer.HitAt(pixel.x, pixel.y), {_eye.Position, _eye.Rotation * direction});
    }

private:
    struct Thing {
        const Shape* Form;
        Surface Look;
        QImage Colors;
    };

    Vec3 Shade(DepthBuffer::Hit hit, const Ray& ray) const {
        const auto& [form, look, colors] = _things[hit.ShapeIndex];
        const MeshData& mesh = form->Geometry->Data();
        const auto vertex = [&](std::uint32_t corner) { return mesh.Indices[hit.FirstIndex + corner]; };
        const Vec3 first = TransformPoint(form->ToWorld, mesh.Vertices[vertex(0)]);
        const Vec3 toSecond = TransformPoint(form->ToWorld, mesh.Vertices[vertex(1)]) - first;
        const Vec3 toThird = TransformPoint(form->ToWorld, mesh.Vertices[vertex(2)]) - first;

        // The two barycentric weights and the distance at which the ray meets the triangle.
        const Vec3 meeting = glm::inverse(glm::mat3(toSecond, toThird, -ray.Direction)) * (ray.Origin - first);
        if (!std::isfinite(meeting.x + meeting.y + meeting.z)) return StudioColor(ray.Direction);

        Vec3 albedo = ToLinear(look.Tint);
        if (!colors.isNull() && !mesh.Uvs.empty()) {
            const Vec2 uv = mesh.Uvs[vertex(0)] * (1 - meeting.x - meeting.y) + mesh.Uvs[vertex(1)] * meeting.x +
                            mesh.Uvs[vertex(2)] * meeting.y;
            albedo *= Sample(colors, uv * Vec2(look.UvTransform) + Vec2(look.UvTransform.z, look.UvTransform.w));
        }
        const Vec3 normal = glm::normalize(glm::cross(toSecond, toThird));
        const Vec3 light = LightAt(ray.GetPoint(meeting.z), glm::faceforward(normal, ray.Direction, normal));
        // Only lamps reach white, which the shader takes for brighter than white.
        return glm::min(albedo * light, 0.8F) + look.Emission;
    }

    static Vec3 Sample(const QImage& image, Vec2 uv) {
        const Vec2 place = glm::fract(Vec2(uv.x, -uv.y)) * Vec2(image.width(), image.height());
        if (!std::isfinite(place.x + place.y)) return Vec3(1);
        const glm::ivec2 texel = glm::min(glm::ivec2(place), glm::ivec2(image.width(), image.height()) - 1);
        return ToLinear(Color::From(image.pixelColor(texel.x, texel.y)));
    }

    Vec3 LightAt(Vec3 position, Vec3 normal) const {
        Vec3 light = _snapshot.Ambient.Evaluate(normal);
        for (const Lamp& lamp : _snapshot.Lamps) {
            const bool isPoint = lamp.Type == LightType::Point;
            const Vec3 toLamp = isPoint ? lamp.Vector - position : -lamp.Vector;
            const float facing = std::max(0.0F, glm::dot(normal, Normalized(toLamp)));
            light += lamp.Radiance * facing * (isPoint ? lamp.Falloff(glm::length(toLamp)) : 1);
        }
        return light;
    }

    const Snapshot& _snapshot;
    Pose _eye;
    std::vector<Thing> _things;
    std::vector<DepthBuffer> _faces;
};

}  // namespace

QImage MakeStudioPanorama() {
    return Paint(128, StudioColor);
}

QImage CapturePanorama(const Snapshot& snapshot, const ProbeView& probe) {
    const int size = std::clamp(probe.Resolution, 16, 512);
    const Surroundings surroundings(snapshot, probe.Placement, size);
    return Paint(size, [&](Vec3 direction) { return surroundings.ColorOf(direction); });
}

}  // namespace kavrel::render
