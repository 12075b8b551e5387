/*
 * Finds the distinct outline colours in the snapshot, traces the joint silhouette of each into an
 * image of its own and lays these over one another in the order the colours first appear. A
 * silhouette is drawn into a depth buffer, turned into coverage, blurred and coloured through a
 * palette. Buffer and coverage rows run from the bottom up, image rows from the top down.
 */
#include "engine/render/maps/OutlinePicture.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include <QPainter>

#include "engine/render/maps/DepthBuffer.h"

namespace kavrel::render {
namespace {

/// In pixels; the line is about as wide.
constexpr int BlurRadius = 4;

struct Contour {
    QImage Image;
    QRect Area;
};

/// The pixel for each level of blurred coverage: the line is the slope from uncovered to covered.
std::array<QRgb, 256> MakePalette(const Color& color, float fill) {
    std::array<QRgb, 256> palette{};
    for (std::size_t level = 0; level < palette.size(); ++level) {
        const float coverage = static_cast<float>(level) / 255;
        // The line has full strength from level 41 to 140. At level 255 it is 0, which leaves only
        // the fill, and at level 0 both are 0.
        const float line = glm::smoothstep(0.01F, 0.16F, coverage) * (1 - glm::smoothstep(0.55F, 0.85F, coverage));
        palette[level] = qPremultiply(color.WithAlpha(color.a * std::max(line, fill * coverage)).ToQColor().rgba());
    }
    return palette;
}

Contour Trace(const Snapshot& snapshot, const Color& color) {
    const QSize screen = snapshot.View.Screen;
    DepthBuffer buffer(screen, snapshot.View.Projection());
    for (const Drawable& drawable : snapshot.Drawables) {
        if (drawable.OutlineColor == color && drawable.IsSeen()) buffer.Draw(drawable.Form);
    }
    if (buffer.Covered().isEmpty()) return {};

    // The margin gives the blur room to spread beyond the silhouette.
    const QRect area = buffer.Covered().marginsAdded(QMargins() + BlurRadius) & QRect({}, screen);
    Grid coverage(area.width(), area.height());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            coverage.At(x, y) = buffer.Nearness().At(area.x() + x, area.y() + y) > 0 ? 255 : 0;
        }
    }
    coverage.Blur(BlurRadius);

    const auto palette = MakePalette(color, snapshot.OutlineFill);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < area.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(area.height() - 1 - y));
        for (int x = 0; x < area.width(); ++x) row[x] = palette[static_cast<std::uint8_t>(coverage.At(x, y))];
    }
    // Flips the rectangle too: on a screen 100 high, rows 10 to 29 from the bottom become rows 70
    // to 89 from the top.
    return {image, {QPoint(area.x(), screen.height() - 1 - area.bottom()), area.size()}};
}

}  // namespace

OutlinePicture::OutlinePicture(const Snapshot& snapshot) {
    std::vector<Color> colors;
    std::vector<Contour> contours;
    for (const Drawable& drawable : snapshot.Drawables) {
        // Trace gathers everything of a colour, so tracing it again would lay the same outline
        // down twice.
        if (!drawable.OutlineColor || std::ranges::count(colors, *drawable.OutlineColor) > 0) continue;
        colors.push_back(*drawable.OutlineColor);
        Area |= contours.emplace_back(Trace(snapshot, colors.back())).Area;
    }
    if (Area.isEmpty()) return;

    Image = QImage(Area.size(), QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter painter(&Image);
    for (const Contour& contour : contours) painter.drawImage(contour.Area.topLeft() - Area.topLeft(), contour.Image);
}

}  // namespace kavrel::render
