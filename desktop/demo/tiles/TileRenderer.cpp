#include "demo/tiles/TileRenderer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include <QtConcurrentMap>

#include "demo/tiles/Noise.h"

namespace kavrel::demo {
namespace {

constexpr float JointDepth = 1;
constexpr float CornerRadius = 1.5F;
constexpr float EdgeRounding = 1.5F;

/// How tiles are laid: a repeat of `Count` tiles, each row shifted against the one above.
struct Bond {
    Vec2 Pitch;
    glm::ivec2 Count;
    float Shift;  // of a tile's length
};

Bond BondOf(const Tile& tile) {
    // The usual bonds: squares in a grid, oblongs by halves, planks by thirds.
    const float aspect = tile.Size.x / tile.Size.y;
    const int rowsToRealign = aspect > 5 ? 3 : (aspect > 1 ? 2 : 1);
    // Enough different faces to hide the repeat, few enough to keep them sharp.
    const float span = std::clamp(tile.Size.x * 3, 1200.0F, 1900.0F);
    const int columns = std::max(2, static_cast<int>(std::lround(span / tile.Size.x)));
    const auto rowGroups = std::lround(static_cast<float>(columns) * aspect / static_cast<float>(rowsToRealign));
    // A tile's size is nominal: it runs from the middle of one joint to the middle of the next.
    return {tile.Size, {columns, static_cast<int>(rowGroups) * rowsToRealign}, 1 / static_cast<float>(rowsToRealign)};
}

struct Sample {
    Texel Surface;
    float TileShare;  // the rest of the pixel is grout
};

/// A square of samples, row by row from the top, of the floor between `corner` and `corner + extent`.
class Patch {
public:
    Patch(const Tile& tile, const Grout& grout, Vec2 corner, Vec2 extent, int side)
        : _side(side), _step(extent / static_cast<float>(side)) {
        const Bond bond = BondOf(tile);
        _samples.resize(static_cast<std::size_t>(side) * side);
        std::vector<int> lines(side);
        std::iota(lines.begin(), lines.end(), 0);
        QtConcurrent::blockingMap(lines, [&](int y) {
            Face face{
                .Colors = tile.Color->Colors, .Size = tile.Size - JointWidth, .Pixel = std::max(_step.x, _step.y)};
            for (int x = 0; x < side; ++x) {
                Vec2 at = (corner + (Vec2(x, y) + 0.5F) * _step) / bond.Pitch;
                const int row = static_cast<int>(at.y);
                at.x += static_cast<float>(row) * bond.Shift;
                const int column = static_cast<int>(at.x);
                face.Seed = Noise::Hash(tile.Id * 64 + column % bond.Count.x, row % bond.Count.y);
                const Vec2 point = (at - Vec2(column, row) - 0.5F) * bond.Pitch;
                _samples[IndexOf(x, y)] = Lay(tile.Series->Look, face, point, grout.Color, Noise::Hash(x, y));
            }
        });
    }

    /// Wraps round at the edges.
    const Sample& At(int x, int y) const { return _samples[IndexOf(x, y)]; }

    /// With x to the right, y to the top and z out of the floor.
    Vec3 NormalAt(int x, int y) const {
        const Vec2 fall(At(x - 1, y).Surface.Height - At(x + 1, y).Surface.Height,
                        At(x, y + 1).Surface.Height - At(x, y - 1).Surface.Height);
        return glm::normalize(Vec3(fall / (2.0F * _step), 1));
    }

    /// `shade` gives each pixel's channels, from 0 to 1.
    template <class Shade>
    QImage Draw(QImage::Format format, Shade shade) const {
        QImage image(_side, _side, format);
        for (int y = 0; y < _side; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < _side; ++x) {
                const glm::ivec4 color(glm::clamp(shade(x, y), 0.0F, 1.0F) * 255.0F + 0.5F);
                line[x] = qRgba(color.r, color.g, color.b, color.a);
            }
        }
        return image;
    }

private:
    static Sample Lay(Look look, const Face& face, Vec2 point, Vec3 groutColor, std::uint32_t pixelSeed) {
        const Vec2 beyond = glm::abs(point) - face.Size / 2.0F + CornerRadius;
        const float inside =
            CornerRadius - glm::length(glm::max(beyond, 0.0F)) - std::min(std::max(beyond.x, beyond.y), 0.0F);
        const Texel tile = look(face, point);
        const float rounding = EdgeRounding + face.Pixel / 2;
        if (inside > rounding) return {tile, 1};

        const float sand = Noise::Random(pixelSeed, 0) - 0.5F;
        const float share = std::clamp(inside / face.Pixel + 0.5F, 0.0F, 1.0F);
        const float edge = 1 - std::max(inside, 0.0F) / rounding;
        const float nook = 1 - glm::smoothstep(0.0F, 1.0F, -inside);  // little light gets in beside the tile
        const Vec3 joint = groutColor * (1 - 0.14F * nook) + 0.05F * sand;
        return {
            {glm::mix(joint, tile.Color * (1 - 0.07F * edge), share),
             glm::mix(0.04F * sand * face.Pixel - JointDepth, tile.Height - 0.6F * JointDepth * edge * edge, share)},
            share};
    }

    std::size_t Wrap(int index) const { return index < 0 ? index + _side : (index < _side ? index : index - _side); }
    std::size_t IndexOf(int x, int y) const { return Wrap(y) * _side + Wrap(x); }

    int _side;
    Vec2 _step;
    std::vector<Sample> _samples;
};

/// Lit from the top left; a glossy tile also mirrors a soft window there.
QImage Photograph(const Tile& tile, const Grout& grout, Vec2 corner, float span, int side) {
    // With a rim to cut off, since normals wrap round and this patch does not repeat.
    const Patch patch(tile, grout, corner, Vec2(span), side + 2);
    const float gloss = tile.Series->Finish == Sheen::Glossy ? 0.2F : 0.03F;
    const auto shade = [&](int x, int y) {
        const Sample& sample = patch.At(x, y);
        const Vec3 normal = patch.NormalAt(x, y);
        const float facing = normal.y - normal.x;
        const float window =
            glm::smoothstep(0.25F, 1.2F, 1 - static_cast<float>(x + y) / static_cast<float>(side) * 0.6F + 6 * facing);
        const Vec3 lit = sample.Surface.Color * (1 + 0.2F * facing);
        return Vec4(glm::mix(lit, Vec3(1), gloss * window * sample.TileShare), 1);
    };
    return patch.Draw(QImage::Format_RGB32, shade).copy(1, 1, side, side);
}

}  // namespace

Vec2 RepeatSize(const Tile& tile) {
    const Bond bond = BondOf(tile);
    return bond.Pitch * Vec2(bond.Count);
}

bool HasReflectionMap(const Tile& tile) {
    return tile.Series->Finish == Sheen::Glossy;
}

bool HasDisplacementMap(const Tile& tile) {
    return tile.Series->Look == Looks::Glaze;
}

TextureSet RenderTextures(const Tile& tile, const Grout& grout, int side) {
    const Patch patch(tile, grout, Vec2(0), RepeatSize(tile), side);
    TextureSet set;
    set.Diffuse = patch.Draw(QImage::Format_RGB32, [&](int x, int y) { return Vec4(patch.At(x, y).Surface.Color, 1); });
    set.Normal =
        patch.Draw(QImage::Format_RGB32, [&](int x, int y) { return Vec4(patch.NormalAt(x, y) * 0.5F + 0.5F, 1); });
    if (HasReflectionMap(tile)) {
        set.Reflection = patch.Draw(QImage::Format_ARGB32, [&](int x, int y) {
            return Vec4(0, 0, 0, glm::mix(0.15F, 1.0F, patch.At(x, y).TileShare));
        });
    }
    if (HasDisplacementMap(tile)) {
        set.Displacement = patch.Draw(QImage::Format_RGB32, [&](int x, int y) {
            return Vec4(Vec3(0.5F + 0.12F * patch.At(x, y).Surface.Height), 1);
        });
    }
    return set;
}

QImage RenderPreview(const Tile& tile, int side) {
    // The first whole tile of the second row in the middle, with a little of its neighbours.
    const Bond bond = BondOf(tile);
    const float span = std::clamp(tile.Size.x * 1.15F, 410.0F, 760.0F);
    const Vec2 centre = (Vec2(bond.Count) + Vec2(1.5F - bond.Shift, 1.5F)) * bond.Pitch;
    return Photograph(tile, Grouts().front(), centre - span / 2, span, side);
}

QImage RenderPreview(const Grout& grout, int side) {
    constexpr float Span = 12;
    TileSeries series = *Tiles().front().Series;
    series.Look = [](const Face&, Vec2) { return Texel{.Color = {0.96F, 0.95F, 0.93F}}; };
    Tile plain = Tiles().front();
    plain.Series = &series;
    return Photograph(plain, grout, plain.Size - Span / 2, Span, side);
}

}  // namespace kavrel::demo
