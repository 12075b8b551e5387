/*
 * Answers requests for a project's plan, description, preview and 3D scene by its id. The project
 * list is copied from the room layouts at construction; the rest is made from the layout on first
 * request through Made, which keeps it in a memo. An unknown id gives an empty optional, or a null
 * pointer from Find.
 */
#include "demo/rooms/ProjectCatalogue.h"

#include <algorithm>

#include "demo/ImageBytes.h"
#include "demo/Memo.h"
#include "demo/modelling/Studio.h"
#include "demo/rooms/GlbWriter.h"
#include "demo/rooms/PlanDrawing.h"
#include "demo/rooms/RoomDescription.h"

namespace kavrel::demo {
namespace {

constexpr int PreviewSide = 256;
// Equals the plan's own units per centimetre, so one unit is one pixel, about 127 dots per inch.
constexpr float PrintPixelsPerCentimetre = 50;
/// Coarser, because the app waits for this one as it starts.
constexpr float TablePixelsPerCentimetre = 30;

/// What `make` makes of the room with that id, made only once.
template <typename Value, typename Make>
std::optional<Value> Made(Memo<QString, Value>& memo, const QString& id, const Make& make) {
    const auto layouts = RoomLayouts();
    const auto layout = std::ranges::find(layouts, id, [](const RoomLayout& room) { return room.Info.Id; });
    // Unknown ids leave before the memo is touched, so it holds no more entries than there are
    // rooms.
    if (layout == layouts.end()) return std::nullopt;
    return memo.Get(id, [&] { return make(*layout); });
}

}  // namespace

// One memo for each kind of result, because they share the room's id as key. The const methods can
// still fill them, since constness does not reach through the pointer.
struct ProjectCatalogue::Content {
    std::vector<Project> Projects;
    Memo<QString, QImage> Plans;
    Memo<QString, QByteArray> PlanJpegs;
    Memo<QString, QByteArray> Descriptions;
    Memo<QString, QByteArray> Previews;
    Memo<QString, QByteArray> Scenes;
};

ProjectCatalogue::ProjectCatalogue() : _content(std::make_unique<Content>()) {
    for (const RoomLayout& layout : RoomLayouts()) _content->Projects.push_back(layout.Info);
}

// Defined here, where Content is complete, as the unique_ptr needs that to delete it.
ProjectCatalogue::~ProjectCatalogue() = default;

std::span<const Project> ProjectCatalogue::Projects() const {
    return _content->Projects;
}

const Project* ProjectCatalogue::Find(const QString& id) const {
    const auto found = std::ranges::find(_content->Projects, id, &Project::Id);
    // Projects does not change after construction, so this pointer stays valid as long as the
    // catalogue.
    return found == _content->Projects.end() ? nullptr : &*found;
}

std::optional<QByteArray> ProjectCatalogue::RoomDescription(const QString& id) const {
    return Made(_content->Descriptions, id, [](const RoomLayout& layout) {
        return QByteArray::fromStdString(DescribeRoom(layout.Size, RoomScene(layout)).dump(2));
    });
}

std::optional<QImage> ProjectCatalogue::PlanImage(const QString& id) const {
    return Made(_content->Plans, id,
                [](const RoomLayout& layout) { return DrawPlan(layout, TablePixelsPerCentimetre); });
}

std::optional<QByteArray> ProjectCatalogue::PlanJpeg(const QString& id) const {
    return Made(_content->PlanJpegs, id,
                [](const RoomLayout& layout) { return JpegBytes(DrawPlan(layout, PrintPixelsPerCentimetre)); });
}

std::optional<QByteArray> ProjectCatalogue::Preview(const QString& id) const {
    return Made(_content->Previews, id, [](const RoomLayout& layout) {
        const Shot fromSouthEast{.Angles = {32, -28, 0}, .Fill = 0.92F};
        // The same angles aim the camera and tell CutAway the direction of view, so the two must
        // change together.
        const Model room = RoomScene(layout).CutAway(Euler(fromSouthEast.Angles) * Axis::Forward);
        return PngBytes(Photograph(room, fromSouthEast, PreviewSide));
    });
}

std::optional<QByteArray> ProjectCatalogue::Scene(const QString& id) const {
    // The layout itself decides whether its meshes are Draco-compressed.
    return Made(_content->Scenes, id,
                [](const RoomLayout& layout) { return WriteGlb(RoomScene(layout).Nodes(), layout.Compressed); });
}

}  // namespace kavrel::demo
