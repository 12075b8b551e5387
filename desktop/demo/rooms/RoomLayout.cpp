/*
 * Holds three planned bathrooms as plain data and answers questions of place and height about
 * them. RoomLayouts builds the list on its first call and keeps it, so the spans it hands out stay
 * valid. Plan takes the finishes from Tiled functions, which look up their tile at once but draw
 * the picture only when it is first asked for, and then works out where each room lies on the
 * printed sheet. PoseOf builds on Against, so both share one rule for the way a wall faces.
 */
#include "demo/rooms/RoomLayout.h"

#include <algorithm>

#include "demo/tiles/TileRenderer.h"

namespace kavrel::demo {
namespace {

using enum Side;
using enum ProductId;

/// The catalogue's tile of that id, laid with that grout.
template <int TileId, int GroutId>
const Finish* Tiled() {
    // Both lookups are dereferenced directly, so the two ids must be in the catalogue. The statics
    // belong to one pair of ids and last as long as the program, which is why a layout can keep a
    // bare pointer to the finish.
    static const Tile& tile = *FindTile(QString::number(TileId));
    static const Pattern pattern{.Size = RepeatSize(tile) / 1000.0F, .Image = []() -> const QImage& {
                                     static const QImage image =
                                         RenderTextures(tile, *FindGrout(QString::number(GroutId)), 768).Diffuse;
                                     return image;
                                 }};
    static const Finish finish{
        .Name = "Tiles", .Glossiness = tile.Series->Finish == Sheen::Glossy ? 0.7F : 0.4F, .Picture = &pattern};
    return &finish;
}

// These are functions, not finishes: nothing is looked up before Plan calls them. Rooms that call
// the same one, as 102 and 103 do with WhiteGlaze, share one finish and one picture.
constexpr auto Marble = Tiled<1105, 21>;
constexpr auto GreenGlaze = Tiled<1301, 22>;
constexpr auto ClayGlaze = Tiled<1304, 24>;
constexpr auto WhiteGlaze = Tiled<2306, 21>;
constexpr auto Concrete = Tiled<2203, 22>;
constexpr auto Planks = Tiled<2103, 25>;
constexpr auto Cement = Tiled<1401, 21>;

std::vector<RoomLayout> Plan() {
    // Clients keep a project until its date changes: change the date with the room.
    std::vector<RoomLayout> rooms{
        {.Info = {.Id = "101",
                  .Name = "Family bathroom",
                  .Description = "Bath, walk-in shower and oak furniture before green glazed tiles.",
                  .UploadingDate = "2026-03-02T09:30:00Z",
                  .Scale = 4},
         .Size = {4, 2.5F, 3},
         .Floor = Concrete(),
         .Walls = Marble(),
         .NorthWall = GreenGlaze(),
         .Door = {South, 1.6F, 0.9F, 0, 2.05F},
         .Window = {West, 1.9F, 1.3F, 1, 2.1F},
         .Furniture = {{Bath, West, 1.95F, 0.08F},
                       {TallCabinet, North, 1.28F},
                       {Vanity, North, 2.15F},
                       {RoundMirror, North, 2.15F},
                       {Shower, North, 3.4F},
                       {WallToilet, East, 1.4F},
                       {Bidet, East, 0.65F},
                       {TowelRadiator, South, 2.7F}},
         .Rug = {2.15F, 2.05F},
         .Plant = {0.42F, 0.5F}},
        {.Info = {.Id = "102",
                  .Name = "Attic bathroom",
                  .Description = "A freestanding bath under the sloping roof, on a floor of oak-look planks.",
                  .UploadingDate = "2026-04-14T14:05:00Z",
                  .Scale = 4},
         .Size = {3.6F, 2.4F, 3.2F},
         .Bevel = RoomLayout::Roof{1.3F, 1.2F},
         .Floor = Planks(),
         .Walls = WhiteGlaze(),
         .NorthWall = ClayGlaze(),
         .Door = {South, 1.55F, 0.9F, 0, 2.05F},
         .Window = {East, 1.45F, 0.9F, 1.05F, 2.05F},
         .Furniture = {{Bath, North, 1.7F, 0.12F},
                       {Vanity, West, 1.45F},
                       {RoundMirror, West, 1.45F},
                       {TallCabinet, West, 0.4F},
                       {FloorToilet, East, 0.6F},
                       {TowelRadiator, South, 2.5F}},
         .Rug = {1.7F, 1.85F},
         .Plant = {3.1F, 2.65F},
         .Compressed = true},
        {.Info = {.Id = "103",
                  .Name = "Guest bathroom",
                  .Description = "A compact shower room on patterned cement tiles. Opens at full scale.",
                  .UploadingDate = "2026-05-21T11:45:00Z",
                  .Scale = 5,
                  .StartsInOneToOneMode = true},
         .Size = {3, 2.5F, 2.6F},
         .Floor = Cement(),
         .Walls = WhiteGlaze(),
         .NorthWall = Marble(),
         .Door = {South, 1.9F, 0.8F, 0, 2.05F},
         .Window = {West, 1.1F, 0.9F, 1.15F, 2.1F},
         .Furniture = {{WallBasin, North, 1.15F},
                       {MirrorCabinet, North, 1.15F},
                       {TallCabinet, North, 0.35F},
                       {Shower, North, 2.4F},
                       {FloorToilet, West, 0.6F},
                       {TowelRadiator, East, 1.15F}},
         .Rug = {1.2F, 1.7F},
         .Plant = {2.65F, 0.36F}},
    };
    for (RoomLayout& room : rooms) {
        // The scene's origin is the room's south-west corner, so half the printed room is taken
        // off the centre. Room 101 is 4 by 3 m at 4 cm per metre: (-3.4, 0) - (8, 6) = (-11.4,
        // -6).
        room.Info.PaperOffset = RoomLayout::RoomCentreOnPaper - Vec2(room.Size.x, room.Size.z) * room.Info.Scale / 2.0F;
        room.Info.PrintWidth = RoomLayout::PaperSize.x / 100;
    }
    return rooms;
}

}  // namespace

// An unrotated pose looks north, so the south wall needs no turn; the others turn until they look
// away from their wall.
Pose RoomLayout::Against(Side wall, float at) const {
    if (wall == North) return {{at, 0, Size.z}, YawRotation(180)};
    if (wall == East) return {{Size.x, 0, at}, YawRotation(270)};
    if (wall == South) return {{at, 0, 0}};
    return {{0, 0, at}, YawRotation(90)};
}

// The step off the wall is taken in the turned frame, so it leads into the room from any side. The
// bath of room 101 ends up at x 0.08, z 1.95.
Pose RoomLayout::PoseOf(const Placement& placement) const {
    return Against(placement.Wall, placement.At) * Pose{Axis::Forward * placement.FromWall};
}

float RoomLayout::Length(Side wall) const {
    return wall == North || wall == South ? Size.x : Size.z;
}

// In room 102, z 3.2 gives the knee's 1.3, z 2.6 gives 1.85, and z 2 or less gives the full 2.4.
// The clamp also allows a z just outside the room, as the corner posts need.
float RoomLayout::HeightAt(float z) const {
    if (!Bevel) return Size.y;
    return glm::mix(Bevel->KneeHeight, Size.y, std::clamp((Size.z - z) / Bevel->Run, 0.0F, 1.0F));
}

std::span<const RoomLayout> RoomLayouts() {
    static const std::vector<RoomLayout> rooms = Plan();
    return rooms;
}

}  // namespace kavrel::demo
