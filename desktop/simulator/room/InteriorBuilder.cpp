/*
 * Turns walls, boxes and tubes into textured faces in two stages. The Add methods only record
 * surfaces in `_surfaces` and boxes that cast shade in `_obstacles`. `Bake` then has `Lit` paint
 * each surface and, unless it glows, multiply daylight into it. As light is worked out only there,
 * an obstacle also darkens shell surfaces that were added before it. Faces come out in the order
 * of adding, so the shell has to be added first.
 */
#include "simulator/room/InteriorBuilder.h"

#include <cmath>

#include <QPainter>
#include <QtConcurrent/QtConcurrentMap>

namespace kavrel::simulator {
namespace {

std::vector<Vec3> Outline(const Rectangle& rectangle) {
    const auto corners = rectangle.Corners();
    return {corners.begin(), corners.end()};
}

Rectangle Raised(Rectangle base, float height) {
    base.Center.Position += base.Normal() * height;
    return base;
}

}  // namespace

// The pieces keep the mapping of the whole, so they share one texture and its pattern runs on from
// piece to piece.
void InteriorBuilder::AddSurface(const Rectangle& whole, Finish finish, Role role,
                                 const std::vector<Rectangle>& pieces) {
    Surface& surface = _surfaces.emplace_back(Surface{whole, std::move(finish), role});
    for (const Rectangle& piece : pieces) surface.Outlines.push_back(Outline(piece));
    if (pieces.empty()) surface.Outlines.push_back(Outline(whole));
}

// Each axis in turn points out of two opposite sides, and the next two, counted in a circle, give
// their top and width. For `out` 1, the base's normal, `top` is 2 and `across` is 0, so those
// sides get the size of the base. Shade takes a separate call of `AddShade`.
void InteriorBuilder::AddBox(const Rectangle& base, float height, const Finish& finish) {
    const Pose middle = Raised(base, height / 2).Center;
    const Vec3 size(base.Size.x, height, base.Size.y);
    const glm::mat3 axes = glm::mat3_cast(middle.Rotation);
    for (int out = 0; out < 3; ++out) {
        const int top = (out + 1) % 3;
        const int across = (out + 2) % 3;
        for (const Vec3 normal : {axes[out], -axes[out]}) {
            const Vec3 center = middle.Position + normal * size[out] / 2.0F;
            AddSurface(Rectangle::Facing(center, normal, axes[top], {size[across], size[top]}), finish, Role::Fixture);
        }
    }
}

// `radii.x` belongs to the end at `base`, `radii.y` to the far end. The far one has to be above
// zero, as the sides take their direction from the far edge.
void InteriorBuilder::AddTube(const Pose& base, float length, Vec2 radii, QColor outside, QColor inside) {
    const int sides = radii.y > 0.1F ? 32 : 14;
    const auto rim = [&](int side, float radius, float height) {
        const float angle = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
        return base * Vec3(radius * std::sin(angle), height, radius * std::cos(angle));
    };

    std::vector<Vec3> end;
    std::vector<Vec3> hole;
    for (int side = 0; side < sides; ++side) {
        const std::vector corners{rim(side + 1, radii.x, 0), rim(side + 1, radii.y, length), rim(side, radii.y, length),
                                  rim(side, radii.x, 0)};
        // Twice the way from the middle of the near edge to that of the far one, so the normal
        // follows the slope when the radii differ.
        const Vec3 top = corners[1] + corners[2] - corners[0] - corners[3];
        const Vec3 right = corners[2] - corners[1];
        const Rectangle mapping = Rectangle::Facing((corners[0] + corners[2]) / 2.0F,
                                                    glm::normalize(glm::cross(top, right)), top, {0.01F, length});
        // A round surface shows its shape by stronger shading than the room's soft light gives.
        const int darkness = qRound(112 - 14 * (mapping.Normal().y + mapping.Normal().z - mapping.Normal().x * 0.5F));
        // Factors above 100 darken: a side that faces +z gets 98, a touch lighter than `outside`,
        // and one that faces -z gets 126.
        _surfaces.push_back({mapping, Finishes::Plain(outside.darker(darkness)), Role::Fixture, {corners}});
        end.push_back(rim(side, radii.y, length));
        // Lies 1 mm in front of the end, so that the two don't share a plane. A radius of 0.1
        // gives a hole of 0.087.
        hole.push_back(rim(side, radii.y * 0.9F - 0.003F, length + 0.001F));
    }
    const Rectangle mouth{base, Vec2(radii.y * 2)};
    _surfaces.push_back({Raised(mouth, length), Finishes::Plain(outside.lighter(112)), Role::Fixture, {end}});
    _surfaces.push_back({Raised(mouth, length + 0.001F), Finishes::Plain(inside), Role::Fixture, {hole}});
    AddShade({base, Vec2(radii.x * 1.5F)}, length);
}

void InteriorBuilder::AddShade(const Rectangle& base, float height) {
    Bounds bounds = Bounds::Around(base.Corners());
    bounds.Encapsulate(Bounds::Around(Raised(base, height).Corners()));
    _obstacles.push_back(bounds);
}

std::vector<Face> InteriorBuilder::Bake(const Daylight& daylight) const {
    using Textures = std::vector<std::shared_ptr<const MipTexture>>;
    // Several threads paint at once, so finishes must stand being called side by side. The results
    // keep the order of `_surfaces`, so the loop below can match them by index.
    const auto textures = QtConcurrent::blockingMapped<Textures>(
        _surfaces, [&](const Surface& surface) { return std::make_shared<const MipTexture>(Lit(surface, daylight)); });

    std::vector<Face> faces;
    for (std::size_t i = 0; i < _surfaces.size(); ++i) {
        const Surface& surface = _surfaces[i];
        for (const auto& outline : surface.Outlines) {
            faces.push_back({outline, surface.Mapping, textures[i], surface.Kind != Role::Fixture});
        }
    }
    return faces;
}

QImage InteriorBuilder::Lit(const Surface& surface, const Daylight& daylight) const {
    const Rectangle& place = surface.Mapping;
    QImage picture = surface.Paint(place.Size);
    if (surface.Kind == Role::Glowing) return picture;

    // Light changes slowly, so it is worked out on a coarse grid and stretched over the picture.
    const glm::ivec2 count = glm::clamp(place.Size * 40.0F, 2.0F, 200.0F);
    // A fixture would meet its own box among the obstacles, as `AddTube` records one for each
    // tube.
    const auto obstacles = surface.Kind == Role::Shell ? std::span(_obstacles) : std::span<const Bounds>();
    const Vec3 normal = place.Normal();
    QImage light(count.x, count.y, QImage::Format_RGB32);
    for (int y = 0; y < count.y; ++y) {
        // `y` counts upwards from the bottom edge, but the first image row is the top one.
        auto* row = reinterpret_cast<QRgb*>(light.scanLine(count.y - 1 - y));
        for (int x = 0; x < count.x; ++x) {
            // The middle of a cell: with 100 cells over 2.5 m, the first lies at -1.2375, half a
            // cell inside the edge.
            const Vec3 point = place.At(((Vec2(x, y) + 0.5F) / Vec2(count) - 0.5F) * place.Size);
            const glm::ivec3 color = daylight.At(point, normal, obstacles) * 255.0F;
            // `qRgb` keeps just the low 8 bits of a channel, so light has to stay within 0 to 1.
            row[x] = qRgb(color.r, color.g, color.b);
        }
    }
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.drawImage(picture.rect(), light);
    // The painter has to let go of the picture before it is returned.
    painter.end();
    return picture;
}

}  // namespace kavrel::simulator
