#include "modes/plan/building/RoomGeometryBinding.h"

#include <algorithm>

#include "engine/graphics/MeshRenderer.h"

namespace kavrel::ARPlan {
namespace {

constexpr double MillimetresPerMetre = 1000;

using Candidates = std::vector<SceneObject*>;

const Json::array_t& ArrayAt(const Json& object, const char* key) {
    return object.at(key).get_ref<const Json::array_t&>();
}

glm::dvec3 ParseVector(const Json& vector) {
    return {vector.at("X").get<double>(), vector.at("Y").get<double>(), vector.at("Z").get<double>()};
}

SceneObject* FindObjectByName(const Json& name, const Candidates& candidates) {
    if (name.is_null()) return nullptr;
    // An empty name would take the first unnamed object, which may be the root of the whole room.
    const auto text = name.get<QString>();
    if (text.isEmpty()) return nullptr;
    const auto match = std::ranges::find(candidates, text, &SceneObject::Name);
    return match == candidates.end() ? nullptr : *match;
}

RoomGeometryBinding::Objects FindObjects(const Json::array_t& names, const Candidates& candidates) {
    RoomGeometryBinding::Objects objects;
    for (const Json& name : names) {
        if (SceneObject* object = FindObjectByName(name, candidates)) objects.emplace_back(object);
    }
    return objects;
}

/// As the description gives it: unlike the centroid, a normal is not mirrored here.
Vec3 ParseNormal(const Json& normal) {
    return ParseVector(normal);
}

RoomGeometryBinding::CollisionObject ParseElement(const Json& element, const char* faceKey,
                                                  const Candidates& candidates) {
    return {.Object = FindObjectByName(element.at("Name"), candidates),
            .Normal = ParseNormal(element.at("Normal")),
            .CollisionPlaneObject = FindObjectByName(element.at(faceKey), candidates)};
}

/// The size of the box around the origin and all meshes, each in its own coordinates.
Vec3 MeshExtent(SceneObject& root) {
    Bounds box;
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
        if (renderer->GetMesh()) box.Encapsulate(renderer->GetMesh()->GetBounds());
    }
    return box.Size();
}

}  // namespace

RoomGeometryBinding RoomGeometryBinding::PopulateRoom(const Json& description, SceneObject& root) {
    const Candidates candidates = root.Descendants(Inactive::Include);
    const auto height = static_cast<float>(description.at("CeilingHeight").get<double>() / MillimetresPerMetre);
    const Vec3 centroid = ParseVector(description.at("RoomCentroid")) / MillimetresPerMetre;
    const Vec3 extent = MeshExtent(root);

    RoomGeometryBinding room;
    room.RoomCeiling = {.Height = height,
                        .Object = FindObjectByName(description.at("CeilingName"), candidates),
                        .ConnectedObjects = FindObjects(ArrayAt(description, "CeilingConnectedObjects"), candidates)};
    // The centroid's X is mirrored, as the importer mirrors the meshes. The normals come mirrored already.
    room.RoomBounds =
        Bounds::FromCenterAndSize({-centroid.x, centroid.y + height / 2, centroid.z}, {extent.x, height, extent.z});
    for (const Json& wall : ArrayAt(description, "WallInfos")) {
        room.Walls.push_back({ParseElement(wall, "FrontFaceName", candidates),
                              FindObjects(ArrayAt(wall, "WallConnectedObjects"), candidates)});
    }
    for (const Json& bevel : ArrayAt(description, "RoofBevelInfos")) {
        room.RoofBevels.push_back({ParseElement(bevel, "TopFaceName", candidates)});
    }
    return room;
}

}  // namespace kavrel::ARPlan
