#include "demo/rooms/RoomDescription.h"

#include <span>

namespace kavrel::demo {
namespace {

Json Coordinates(Vec3 vector) {
    return {{"X", vector.x}, {"Y", vector.y}, {"Z", vector.z}};
}

/// The scene file has the layout's z reversed, and the app reverses x as it imports. It takes normals as they come.
Json Normal(const RoomScene::Enclosure& enclosure) {
    return Coordinates(enclosure.Normal * Vec3(-1, 1, -1));
}

}  // namespace

Json DescribeRoom(Vec3 size, const RoomScene& scene) {
    Json walls = Json::array();
    for (const RoomScene::Enclosure& wall : scene.Walls) {
        Json connected = Json::array();
        for (const RoomNode& node : std::span(wall.Node.Children).subspan(1)) connected.push_back(node.Name);
        walls.push_back({{"Name", wall.Node.Name},
                         {"FrontFaceName", wall.Node.Children.front().Name},
                         {"Normal", Normal(wall)},
                         {"WallConnectedObjects", connected}});
    }
    Json bevels = Json::array();
    for (const RoomScene::Enclosure& bevel : scene.Bevels) {
        bevels.push_back(
            {{"Name", bevel.Node.Name}, {"Normal", Normal(bevel)}, {"TopFaceName", bevel.Node.Children.front().Name}});
    }
    const Vec3 millimetres = glm::round(size * 1000.0F);
    return {{"WallInfos", walls},
            {"RoofBevelInfos", bevels},
            {"CeilingHeight", millimetres.y},
            // Unlike the normals, this one is in the scene file's own frame.
            {"RoomCentroid", Coordinates({millimetres.x / 2, 0, -millimetres.z / 2})},
            {"CeilingName", scene.Ceiling.Name},
            {"CeilingConnectedObjects", Json::array({scene.CeilingLamp.Name})}};
}

}  // namespace kavrel::demo
