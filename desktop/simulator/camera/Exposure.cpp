/*
 * Renders a room by projecting its faces once and then filling rows from the result. The
 * constructor orders the faces from far to near, adds the prints after them and drops whatever
 * cannot be seen. Picture and Depth both go through that list without changing it, Picture on
 * several threads and Depth on the calling one.
 */
#include "simulator/camera/Exposure.h"

#include <algorithm>
#include <limits>

#include <QtConcurrent/QtConcurrentMap>

#include "simulator/room/Interior.h"

namespace kavrel::simulator {
namespace {

// Rows per parallel task; a height of 100 gives bands from 0, 48 and 96, the last with 4 rows.
constexpr int BandHeight = 48;
/// What is seen from outside the room, where a script may put the phone.
constexpr QRgb Void = qRgb(40, 42, 46);
constexpr float VoidDepth = 100;

std::vector<const Face*> BackToFront(const std::vector<Face>& faces, Vec3 eye) {
    std::vector<const Face*> order(faces.size());
    std::ranges::transform(faces, order.begin(), [](const Face& face) { return &face; });
    std::ranges::stable_sort(order, std::greater(), [eye](const Face* face) {
        // Shell faces count as farthest, so they are drawn first, and the stable sort keeps their
        // given order.
        return face->IsShell ? std::numeric_limits<float>::max() : glm::distance(face->Mapping.Center.Position, eye);
    });
    return order;
}

}  // namespace

Exposure::Exposure(const Room& room, const View& view, const Print* held) : _size(view.Size) {
    const auto add = [&](std::span<const Vec3> corners, const Rectangle& mapping, const MipTexture& texture) {
        if (auto face = ProjectedFace::Of(view, corners, mapping, texture)) _faces.push_back(std::move(*face));
    };
    for (const Face* face : BackToFront(room.Faces(), view.Eye.Position))
        add(face->Corners, face->Mapping, *face->Texture);
    // Prints follow all faces, so that they win near ties in depth and their outlines blend with
    // the wall behind.
    for (const Print& print : room.Prints()) add(print.Place.Corners(), print.Place, *print.Texture);
    if (held) add(held->Place.Corners(), held->Place, *held->Texture);
}

QImage Exposure::Picture() const {
    QImage picture(_size, QImage::Format_RGB32);
    const auto width = static_cast<std::size_t>(picture.width());
    const std::span pixels(reinterpret_cast<QRgb*>(picture.bits()), width * picture.height());

    std::vector<int> bands;
    for (int top = 0; top < picture.height(); top += BandHeight) bands.push_back(top);
    QtConcurrent::blockingMap(bands, [&](int top) {
        // Each band has its own buffer, cleared for every row, so the tasks never write to the
        // same memory.
        std::vector<float> nearness(width);
        for (int y = top; y < std::min(top + BandHeight, _size.height()); ++y) {
            const auto row = pixels.subspan(y * width, width);
            std::ranges::fill(row, Void);
            std::ranges::fill(nearness, 0.0F);
            for (const ProjectedFace& face : _faces) face.Draw(y, row, nearness);
        }
    });
    return picture;
}

DepthImage Exposure::Depth() const {
    const auto width = static_cast<std::size_t>(_size.width());
    // Until the last loop this holds nearness, not metres. It starts at 0.01 and can only rise, so
    // the inversion never divides by zero and no depth exceeds 100.
    DepthImage depth{_size.width(), _size.height(), std::vector(width * _size.height(), 1 / VoidDepth)};
    for (int y = 0; y < depth.Height; ++y) {
        for (const ProjectedFace& face : _faces)
            face.DrawNearness(y, std::span(depth.Metres).subspan(y * width, width));
    }
    for (float& value : depth.Metres) value = 1 / value;
    return depth;
}

}  // namespace kavrel::simulator
