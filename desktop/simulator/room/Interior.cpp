/*
 * Assembles the room as surfaces, boxes, tubes and shades in an InteriorBuilder, then has them lit
 * and turned into faces. Shapes are placed from rectangles: Part cuts a piece out of one by
 * offsets from its centre and moves it along the normal, and boxes and tubes grow out from such a
 * base. Light enters only with the last step, so everything must be added before it.
 */
#include "simulator/room/Interior.h"

#include "simulator/room/InteriorBuilder.h"

namespace kavrel::simulator {
namespace {

using Role = InteriorBuilder::Role;

/// The part of `whole` between two offsets from its centre, moved `out` along its normal.
Rectangle Part(const Rectangle& whole, Vec2 from, Vec2 to, float out = 0) {
    // The offsets may come in either order, as the size is taken without sign. A negative `out`
    // goes into the wall.
    return {{whole.At((from + to) / 2.0F) + whole.Normal() * out, whole.Center.Rotation}, glm::abs(to - from)};
}

void AddShadingBox(InteriorBuilder& builder, const Rectangle& base, float height, const Finish& finish) {
    builder.AddBox(base, height, finish);
    builder.AddShade(base, height);
}

std::vector<Rectangle> PiecesAround(const Rectangle& wall, const Rectangle& hole) {
    const Vec2 half = wall.Size / 2.0F;
    const Vec2 low = wall.OffsetOf(hole.Center.Position) - hole.Size / 2.0F;
    const Vec2 high = low + hole.Size;
    // Two strips of full height beside the hole, then what is left below and above it. A hole of 1
    // by 1 in the middle of a 4 by 2.5 wall gives strips 1.5 wide and pieces 0.75 high. The hole
    // must lie inside the wall.
    return {Part(wall, -half, {low.x, half.y}), Part(wall, {high.x, -half.y}, half),
            Part(wall, {low.x, -half.y}, {high.x, low.y}), Part(wall, {low.x, high.y}, {high.x, half.y})};
}

void AddWindowRecess(InteriorBuilder& builder, const Rectangle& window) {
    constexpr float Depth = 0.13F;
    const Vec2 half = window.Size / 2.0F;
    builder.AddSurface(Part(window, -half, half, -Depth), Finishes::WindowPane(), Role::Glowing);
    for (const Vec2 side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
        const Vec3 edge = window.At(side * half);
        const Vec2 size(side.x == 0 ? window.Size.x : window.Size.y, Depth);
        const Rectangle reveal = Rectangle::Facing(edge - window.Normal() * Depth / 2.0F,
                                                   Normalized(window.Center.Position - edge), window.Normal(), size);
        // The top faces down and is darkened; a factor of 100 leaves the colour as it is.
        const QColor color = side.y == 0 ? QColor(244, 243, 238) : QColor(250, 249, 245).darker(side.y > 0 ? 109 : 100);
        builder.AddSurface(reveal, Finishes::Plain(color), Role::Glowing);
    }
}

void AddShell(InteriorBuilder& builder, const RoomLayout& layout) {
    const Rectangle window = layout.OnWall(layout.Window);
    AddWindowRecess(builder, window);
    builder.AddSurface(layout.Floor(), Finishes::Screed(), Role::Shell);
    builder.AddSurface(layout.Ceiling(), Finishes::Ceiling(), Role::Shell);
    for (const Wall side : Walls) {
        const Rectangle wall = layout.WholeWall(side);
        builder.AddSurface(wall, Finishes::WallLining(layout, side), Role::Shell,
                           side == layout.Window.Side ? PiecesAround(wall, window) : std::vector<Rectangle>());
    }
    const Vec2 half = window.Size / 2.0F;
    const Rectangle sill = Part(window, -half - Vec2(0.03F), {half.x + 0.03F, -half.y});
    AddShadingBox(builder, sill, 0.035F, Finishes::Plain(Qt::white));
}

void AddDoor(InteriorBuilder& builder, const Rectangle& door) {
    constexpr float Trim = 0.07F;
    const Vec2 half = door.Size / 2.0F;
    // Half a millimetre in front of the wall, which has no hole here, so that the two do not share
    // a plane.
    builder.AddSurface(Part(door, -half, half, 0.0005F), Finishes::DoorLeaf(), Role::Shell);
    const Finish pine = Finishes::Wood({236, 205, 160});
    for (const Rectangle& trim :
         {Part(door, {-half.x - Trim, -half.y}, {-half.x, half.y}),
          Part(door, {half.x, -half.y}, {half.x + Trim, half.y}), Part(door, {-half.x - Trim, half.y}, half + Trim)}) {
        AddShadingBox(builder, trim, 0.022F, pine);
    }

    const QColor steel(176, 179, 184);
    const Vec2 lock(0.07F - half.x, 0.04F);
    // The handle is stacked outwards: a disc up to 12 mm, a neck from 13 to 43 and the lever from
    // 43 to 57.
    builder.AddTube({door.At(lock), door.Center.Rotation}, 0.012F, Vec2(0.027F), steel, steel);
    builder.AddBox(Part(door, lock - 0.009F, lock + 0.009F, 0.013F), 0.03F, Finishes::Plain(steel.darker(115)));
    builder.AddBox(Part(door, lock - 0.01F, lock + Vec2(0.125F, 0.01F), 0.043F), 0.014F, Finishes::Plain(steel));
}

void AddPipe(InteriorBuilder& builder, const RoomLayout& layout, const PipeStub& pipe) {
    const Pose base = layout.OnWall({pipe.Side, pipe.Along, pipe.Along, pipe.Height, pipe.Height}).Center;
    if (pipe.Kind == PipeKind::Drain) {
        builder.AddTube(base, 0.07F, Vec2(0.036F), {150, 153, 158}, {48, 48, 52});
        return;
    }
    const QColor brass(214, 174, 98);
    const QColor plug = pipe.Kind == PipeKind::Hot ? QColor(222, 70, 58) : QColor(58, 118, 214);
    builder.AddTube(base, 0.025F, Vec2(0.021F), brass, brass);
    // Starts 1 mm beyond the end of the 25 mm brass piece.
    builder.AddTube(base * Pose{{0, 0.026F, 0}}, 0.06F, Vec2(0.016F), plug, plug.lighter(115));
}

void AddTrestleTable(InteriorBuilder& builder, const Rectangle& top) {
    constexpr float Board = 0.028F;
    constexpr float Beam = 0.07F;
    const Vec2 half = top.Size / 2.0F;
    // Based one thickness below the top, so that the finished board ends level with it.
    AddShadingBox(builder, Part(top, -half, half, -Board), Board, Finishes::Wood({252, 230, 192}));

    const Finish spruce = Finishes::Wood({226, 192, 142});
    const auto addBatten = [&](Vec3 from, Vec3 to, Vec2 section) {
        const Rectangle base = Rectangle::Facing(from, Normalized(to - from), Axis::Forward, section);
        builder.AddBox(base, glm::distance(from, to), spruce);
    };
    const float splay = half.x * 0.3F;
    for (const float x : {-half.x * 0.6F, half.x * 0.6F}) {
        const Vec2 beamEnd(0.022F, half.y * 0.92F);
        builder.AddBox(Part(top, Vec2(x, 0) - beamEnd, Vec2(x, 0) + beamEnd, -Board - Beam), Beam, spruce);
        for (const float z : {-half.y * 0.75F, half.y * 0.75F}) {
            // Legs reach 6 cm up into the height of the beam, whose lower edge is 9.8 cm below the
            // top.
            const Vec3 head = top.At({x, z}) + Axis::Down * (Board + 0.01F);
            const Vec3 ground(head.x, 0, head.z);
            for (const Vec3 side : {-Axis::Right, Axis::Right}) {
                addBatten(ground + side * splay, head + side * 0.03F, {0.04F, 0.04F});
                // Only the lowest 10 cm of a leg cast shade, as an upright block at its foot.
                builder.AddShade({{ground + side * splay}, Vec2(0.04F)}, 0.1F);
            }
            // The brace sits 40% of the way up and touches the side of the legs: half a leg and
            // half a brace are 20 + 8 = 28 mm. For a top 1.2 metres long, splay is 0.18 and the
            // legs are 0.12 from the middle at that height, so a half brace of 0.144 passes them a
            // little.
            const Vec3 brace = glm::mix(ground, head, 0.4F) - Axis::Forward * 0.028F;
            addBatten(brace - Axis::Right * splay * 0.8F, brace + Axis::Right * splay * 0.8F, {0.045F, 0.016F});
        }
    }
}

/// Under the table, to leave the floor free.
void AddBucket(InteriorBuilder& builder, Vec3 tableCenter) {
    builder.AddTube({{tableCenter.x, 0, tableCenter.z}}, 0.26F, {0.11F, 0.135F}, {64, 122, 172}, {226, 223, 214});
}

}  // namespace

std::vector<Face> BuildInterior(const RoomLayout& layout) {
    InteriorBuilder builder;
    AddShell(builder, layout);
    AddDoor(builder, layout.OnWall(layout.Door));
    for (const PipeStub& pipe : layout.Pipes) AddPipe(builder, layout, pipe);
    AddTrestleTable(builder, layout.TableTop());
    AddBucket(builder, layout.TableCenter);
    return builder.Bake(Daylight(layout));
}

}  // namespace kavrel::simulator
