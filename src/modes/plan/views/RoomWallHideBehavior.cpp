/*
 * Keeps the view into a model room open by hiding what stands between its floor centre and the
 * camera. The constructor switches off the ceiling and gives each usable wall and bevel an
 * invisible, oversized slab with a collider. Update casts a ray from the floor centre to the
 * camera in every frame and sets the shadow mode of the renderers whose slabs it hits. Slabs and
 * renderers are paired in _elements.
 */
#include "modes/plan/views/RoomWallHideBehavior.h"

#include <algorithm>
#include <numeric>

#include "engine/physics/ConvexCollider.h"
#include "engine/physics/Physics.h"
#include "platform/Errors.h"
#include "platform/Log.h"

namespace kavrel::ARPlan {
namespace {

// How far a slab reaches beyond its face, in metres of the room. So a wall also goes when seen from high above, and
// two go near a corner.
const Vec3 WallScaling{3, 30, 3};
const Vec3 BevelScaling{12, 12, 12};
constexpr float SlabThickness = 0.1F;

/// The corners of the slab: the face's, pushed away from their centre, and the same again one thickness further on.
Mesh SlabCorners(SceneObject& face, Vec3 normal, Vec3 scaling) {
    std::vector<Vec3> outline;
    if (const auto* first = face.GetComponentInChildren<MeshRenderer>()) {
        // A face with several materials has a renderer for each.
        for (const auto* part : first->Object().GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
            // Stops at the first renderer on another object, so one object alone shapes the slab.
            if (&part->Object() != &first->Object()) break;
            const std::vector<Vec3>& vertices = part->GetMesh()->Data().Vertices;
            outline.insert(outline.end(), vertices.begin(), vertices.end());
        }
    }
    if (outline.empty()) throw FormatError("The face has no mesh.");

    // The mean of the vertices, so a corner that several parts repeat weighs more.
    const Vec3 center = std::reduce(outline.begin(), outline.end(), Vec3(0)) / static_cast<float>(outline.size());
    MeshData slab;
    for (const Vec3 vertex : outline) {
        // The push follows the direction from the centre, stretched per axis. For a wall corner at
        // (2, 1.25, 0) from the centre, the direction is about (0.85, 0.53, 0), and WallScaling
        // moves the corner by about (2.5, 15.9, 0).
        const Vec3 pushed = vertex + scaling * Normalized(vertex - center);
        // Each vertex gives two points, so a face of four corners gives eight. Without the second
        // layer a flat face would enclose no volume.
        slab.Vertices.insert(slab.Vertices.end(), {pushed, pushed + SlabThickness * normal});
    }
    return Mesh(std::move(slab));
}

}  // namespace

RoomWallHideBehavior::RoomWallHideBehavior(SceneObject& object, Camera& mainCamera, const RoomGeometryBinding& room,
                                           SceneObject& geometryParent)
    : Component(object), _mainCamera(&mainCamera), _roomCenter(&geometryParent.CreateChild("Room center")) {
    // As a child of the geometry it moves, turns and scales with the model, so Update can read its
    // world position afresh each time.
    _roomCenter->SetLocalPosition(room.FloorCenter());

    if (room.RoomCeiling.Object) room.RoomCeiling.Object->SetActive(false);
    for (const auto& connected : room.RoomCeiling.ConnectedObjects) connected->SetActive(false);

    SceneObject& slabParent = geometryParent.CreateChild("WallHideCollisionParent");
    slabParent.ObjectLayer = Layer::Hidden;
    for (const auto& wall : room.Walls) AddElement(wall, WallScaling, slabParent);
    for (const auto& bevel : room.RoofBevels) AddElement(bevel, BevelScaling, slabParent);
}

void RoomWallHideBehavior::AddElement(const RoomGeometryBinding::CollisionObject& element, Vec3 scaling,
                                      SceneObject& slabParent) {
    // An element without its object or its plane gets no slab, and so stays visible from every
    // side.
    if (!element.Object || !element.CollisionPlaneObject) return;

    SceneObject& slab = CreateCollisionObject(element, scaling, slabParent);
    const auto renderers = element.Object->GetComponentsInChildren<MeshRenderer>(Inactive::Include);
    _elements.push_back({&slab, {renderers.begin(), renderers.end()}});
}

SceneObject& RoomWallHideBehavior::CreateCollisionObject(const RoomGeometryBinding::CollisionObject& element,
                                                         Vec3 scaling, SceneObject& slabParent) {
    SceneObject& slab = slabParent.CreateChild(element.Object->Name + "_Collision");
    slab.ObjectLayer = Layer::Hidden;
    try {
        // If this throws, the slab remains without a collider. The ray then cannot hit it, and the
        // wall is drawn from all sides while the rest of the room works as usual.
        slab.AddComponent<ConvexCollider>(SlabCorners(*element.CollisionPlaneObject, element.Normal, scaling));
    } catch (const FormatError&) {
        Log::Error("Convex collider was not generated for a mesh " + element.Object->Name +
                   ". Probably coplanar polygon.");
    }
    return slab;
}

void RoomWallHideBehavior::Update() {
    const Vec3 origin = _roomCenter->Position();
    const Vec3 toCamera = _mainCamera->Object().Position() - origin;
    // The ray ends at the camera, so a slab that lies wholly beyond the camera is not hit and its
    // wall stays drawn.
    const auto hits = Physics::RaycastAll(GetEngine(), {origin, Normalized(toCamera)}, glm::length(toCamera));
    for (const auto& [slab, renderers] : _elements) {
        const bool isInTheWay = std::ranges::find(hits, slab.Get(), &RaycastHit::Object) != hits.end();
        for (const auto& renderer : renderers) {
            // Written in both cases, so a wall comes back as soon as the camera has moved round
            // it.
            renderer->Shadows = isInTheWay ? ShadowCasting::ShadowsOnly : ShadowCasting::On;
        }
    }
}

}  // namespace kavrel::ARPlan
