/*
 * Turns a layout into named nodes whose geometry already stands in its final place. The
 * constructor builds the four walls first, then the roof bevel, ceiling and lamp, then the loose
 * contents, and last hands each piece of furniture either to its wall or to the contents. Nodes
 * lists the result for export as a tree, while CutAway flattens the visible part into one model.
 * Walls are found again by the number of their Side, so their order must stay that of the enum.
 */
#include "demo/rooms/RoomScene.h"

#include <algorithm>
#include <array>
#include <set>

#include "demo/modelling/Surfaces.h"
#include "demo/rooms/Joinery.h"

namespace kavrel::demo {
namespace {

constexpr float Thickness = RoomLayout::WallThickness;
// Indexed by the value of Side. The room description repeats these names to point at the nodes.
constexpr std::array WallNames{"Wall North", "Wall East", "Wall South", "Wall West"};

RoomNode Node(const QString& name, const Model& model, const Pose& pose) {
    RoomNode node{name};
    node.Content.Add(model, pose);
    return node;
}

RoomNode Node(const QString& name, const Finish& finish, const Shape& shape) {
    RoomNode node{name};
    node.Content.Add(finish, shape);
    return node;
}

/// The back and the edges of a slab that reaches from the polygon `face` by `depth`.
Shape Behind(const std::vector<Vec3>& face, Vec3 depth) {
    // The corners are reversed so that the back looks away from the face. A face of four corners
    // gives five polygons: this one and an edge for each side. Around an opening those edges line
    // the hole; between neighbouring cells they lie hidden inside the wall.
    Shape shape = Polygon({face.rbegin(), face.rend()}).Moved(depth);
    for (size_t i = 0; i < face.size(); ++i) {
        const Vec3 from = face[i];
        const Vec3 to = face[(i + 1) % face.size()];
        shape.Append(Polygon({from, from + depth, to + depth, to}));
    }
    return shape;
}

/// The wall's face as a grid of quadrilaterals that share their corners, without those in an opening.
std::vector<std::vector<Vec3>> WallCells(const RoomLayout& layout, Side side) {
    const bool runsNorth = side == Side::East || side == Side::West;
    // Sets sort the cuts and drop duplicates, so a door that starts at level 0 adds no empty row.
    // The south wall of room 101 is cut at 0, 1.15, 2.05 and 4 and at levels 0, 2.05 and 2.5: six
    // cells, of which the door takes one.
    std::set<float> stops{0, layout.Length(side)};
    std::set<float> levels{0, layout.Size.y};
    // A cut where the roof starts to fall keeps the top edge of each cell straight. In room 102
    // that is at 3.2 - 1.2 = 2.
    if (runsNorth && layout.Bevel) stops.insert(layout.Size.z - layout.Bevel->Run);
    std::vector<RoomLayout::Opening> openings{layout.Door, layout.Window};
    std::erase_if(openings, [&](const auto& opening) { return opening.Wall != side; });
    for (const RoomLayout::Opening& opening : openings) {
        stops.insert({opening.At - opening.Width / 2, opening.At + opening.Width / 2});
        levels.insert({opening.Bottom, opening.Top});
    }

    // Lowers a corner to the roof where the roof is lower. This slopes the side walls and stops
    // the north wall at knee height.
    const auto corner = [&](float at, float level) {
        const Vec3 foot = layout.Against(side, at).Position;
        return foot + Axis::Up * std::min(level, layout.HeightAt(foot.z));
    };
    std::vector<std::vector<Vec3>> cells;
    for (auto from = stops.begin(), to = std::next(from); to != stops.end(); from = to++) {
        for (auto low = levels.begin(), high = std::next(low); high != levels.end(); low = high++) {
            const auto covers = [&](const RoomLayout::Opening& opening) {
                // The middle of the cell is compared, so rounding at the opening's sides does not
                // matter. The levels can be compared exactly, since they are the very values put
                // into the set.
                return std::abs((*from + *to) / 2 - opening.At) < opening.Width / 2 && *low >= opening.Bottom &&
                       *high <= opening.Top;
            };
            if (std::ranges::any_of(openings, covers)) continue;
            cells.push_back({corner(*from, *low), corner(*from, *high), corner(*to, *high), corner(*to, *low)});
            // From inside, these two walls' coordinate rises to the left.
            if (side == Side::East || side == Side::South) std::ranges::reverse(cells.back());
        }
    }
    return cells;
}

RoomScene::Enclosure BuildWall(const RoomLayout& layout, Side side) {
    // Rounding removes what the rotation leaves of sines and cosines near zero; without it the
    // test of normal.x below could take a north or south wall for a side wall.
    const Vec3 normal = glm::round(layout.Against(side, 0).Forward());
    Shape face;
    Shape body;
    for (const std::vector<Vec3>& cell : WallCells(layout, side)) {
        face.Append(Polygon(cell));
        body.Append(Behind(cell, -normal * Thickness));
    }
    // The corner posts go with the east and west walls, so that the other two are exactly as long as the room.
    if (normal.x != 0) {
        // The west wall's posts start one thickness outside x = 0, the east wall's at the room's
        // far side. Each is as high as the roof at its own z.
        const float x = normal.x > 0 ? -Thickness : layout.Size.x;
        for (const float z : {-Thickness, layout.Size.z}) {
            body.Append(RoundedBox({x, 0, z}, {x + Thickness, layout.HeightAt(z), z + Thickness}));
        }
    }

    RoomNode wall = Node(WallNames.at(static_cast<size_t>(side)), Joinery::Paint, body);
    // The face must be the first child: the room description takes the front child as the face and
    // names all later ones as connected objects.
    wall.Children.push_back(Node(wall.Name + " Face", side == Side::North ? *layout.NorthWall : *layout.Walls, face));
    if (layout.Door.Wall == side) {
        wall.Children.push_back(Node("Door", Joinery::Door(layout.Door), layout.Against(side, layout.Door.At)));
    }
    if (layout.Window.Wall == side) {
        wall.Children.push_back(Node("Window", Joinery::Window(layout.Window), layout.Against(side, layout.Window.At)));
    }
    return {wall, normal};
}

// The slab is moved north rather than along its normal, so its low edge is as deep as the north
// wall and rests on the top of it. The normal slants down and south into the room, so it is taken
// from the face and not rounded.
RoomScene::Enclosure BuildBevel(Vec3 size, const RoomLayout::Roof& roof) {
    const float ridge = size.z - roof.Run;
    const std::vector<Vec3> corners{
        {0, roof.KneeHeight, size.z}, {0, size.y, ridge}, {size.x, size.y, ridge}, {size.x, roof.KneeHeight, size.z}};
    const Shape face = Polygon(corners);
    RoomNode bevel = Node("Roof Bevel", Joinery::Paint, Behind(corners, Axis::Forward * Thickness));
    bevel.Children.push_back(Node("Roof Bevel Face", Joinery::Paint, face));
    return {bevel, face.Normals.front()};
}

// Adding the contents as they are is enough, because no node has a transform to apply.
void Gather(Model& model, const RoomNode& node) {
    model.Add(node.Content);
    for (const RoomNode& child : node.Children) Gather(model, child);
}

}  // namespace

RoomScene::RoomScene(const RoomLayout& layout) {
    const Vec3 size = layout.Size;
    for (const Side side : {Side::North, Side::East, Side::South, Side::West}) Walls.push_back(BuildWall(layout, side));
    if (layout.Bevel) Bevels.push_back(BuildBevel(size, *layout.Bevel));

    // The ceiling ends where the bevel begins, at z 2 in room 102. The lamp hangs at full height
    // in the middle of the room, so the flat part has to reach that far.
    const float flat = size.z - (layout.Bevel ? layout.Bevel->Run : 0);
    Ceiling = Node("Ceiling", Joinery::Paint,
                   Polygon({{0, size.y, 0}, {size.x, size.y, 0}, {size.x, size.y, flat}, {0, size.y, flat}}));
    CeilingLamp = Node("Ceiling Lamp", Joinery::CeilingLamp(), {{size.x / 2, size.y, size.z / 2}});

    // This assignment replaces the whole list, so it must come before the furniture is added.
    Contents = {Node("Floor", *layout.Floor, Polygon({{0, 0, 0}, {0, 0, size.z}, {size.x, 0, size.z}, {size.x, 0, 0}})),
                Node("Rug", Joinery::Rug(), {{layout.Rug.x, 0, layout.Rug.y}}),
                Node("Plant", Joinery::Plant(), {{layout.Plant.x, 0, layout.Plant.y}})};
    for (const RoomLayout::Placement& placement : layout.Furniture) {
        const Product& product = ProductOf(placement.What);
        const Model model = product.Assemble();
        // What hangs flat on a wall would block the view once that wall is hidden.
        const bool goesWithWall = model.Box().Size().z < 0.25F;
        auto& nodes = goesWithWall ? Walls.at(static_cast<size_t>(placement.Wall)).Node.Children : Contents;
        nodes.push_back(Node(product.Name.English, model, layout.PoseOf(placement)));
    }
}

std::vector<RoomNode> RoomScene::Nodes() const {
    std::vector<RoomNode> nodes = Contents;
    for (const Enclosure& wall : Walls) nodes.push_back(wall.Node);
    for (const Enclosure& bevel : Bevels) nodes.push_back(bevel.Node);
    nodes.insert(nodes.end(), {Ceiling, CeilingLamp});
    return nodes;
}

Model RoomScene::CutAway(Vec3 view) const {
    Model model;
    for (const RoomNode& node : Contents) Gather(model, node);
    for (const Enclosure& wall : Walls) {
        // Keeps the walls whose inner face looks back at the camera. For a view of (0, -1, 1) the
        // north wall gives -1 and stays, the south wall gives 1 and goes, and the side walls give
        // 0 and go too. Doors, windows and flat furniture follow their wall.
        if (glm::dot(wall.Normal, view) < 0) Gather(model, wall.Node);
    }
    return model;
}

}  // namespace kavrel::demo
