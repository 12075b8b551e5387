/*
 * Turns a sanitary item into a scene object in two stages. First, coroutines fetch its part
 * groups, materials and geometry variations and gather them in a tree of plain nodes; a variation
 * is an item itself, so `BuildObject` and `BuildGeometryVariations` call each other. Only when the
 * whole tree stands does `Build` create scene objects, without suspending again. A failure or
 * cancellation while fetching therefore leaves nothing behind in the scene.
 */
#include "modes/placement/building/GeometryBuilder.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/graphics/MeshRenderer.h"
#include "modes/placement/building/MeshConversion.h"
#include "platform/Errors.h"
#include "platform/Log.h"
#include "protocol/MiscExtensions.h"

namespace kavrel::ARPlace {
namespace {

using webprotocol::SaniConnectionPin;
using webprotocol::SaniItem;

QByteArray BrandIdOf(const SaniItem& item) {
    return QByteArray::fromStdString(item.objectdata().metadata().brandid());
}

// The result refers into `item`, which has to outlive it. If several pins have the type, the first
// one counts.
const SaniConnectionPin& FirstPin(const SaniItem& item, SaniConnectionPin::ConnectionPointType type) {
    const auto found = std::ranges::find(item.pins(), type, &SaniConnectionPin::connectionpointtype);
    if (found == item.pins().end()) throw FormatError("A geometry variation lacks its pin or its socket.");
    return *found;
}

/// Where a geometry variation stands in the object that carries it.
Pose ConnectVariationGeometryToParent(const SaniItem& parent, const SaniItem& child) {
    using namespace MiscExtensions;
    const SaniConnectionPin& socket = FirstPin(parent, SaniConnectionPin::VARIATION_SOCKET);
    const SaniConnectionPin& pin = FirstPin(child, SaniConnectionPin::VARIATION_PIN);
    if (!socket.has_location() || !pin.has_location() || !pin.has_ortx() || !pin.has_ortz()) {
        throw FormatError("A connection pin lacks its place or its axes.");
    }
    // Axes are directions, so they go through the conversion without scaling; the location below
    // needs the scaled one.
    const Vec3 ortX = ConvertCoordinateSystem(ToVector3(pin.ortx()));
    const Vec3 ortZ = ConvertCoordinateSystem(ToVector3(pin.ortz()));
    // The offset is taken in the item's own coordinates and then converted once. The forward axis
    // is derived from the pin's z and x axes, and z serves as up.
    return {ConvertCoordinateSystemWithScaling(ToVector3(socket.location()) - ToVector3(pin.location())),
            LookRotation(glm::cross(ortZ, ortX), ortZ)};
}

}  // namespace

/// What all the steps of one build share.
struct GeometryBuilder::Job {
    VariationChoice Variations;
    CancellationSource Cancellation;
    /// The manufacturer and item ids of the variations that enclose the one being built.
    std::set<std::pair<QByteArray, QByteArray>> Enclosing;

    /// The id to ask the provider for.
    QByteArray Chosen(std::int32_t variationGroup, std::int32_t fallback) const {
        // With the choice {7: 42}, group 7 gives "42" whatever its fallback, while group 8 with a
        // fallback of 10 gives "10".
        const auto found = Variations.find(variationGroup);
        return QByteArray::number(found == Variations.end() ? fallback : found->second);
    }
};

/// A scene object to be.
struct GeometryBuilder::Node {
    QString Name;
    std::shared_ptr<Mesh> Shape;
    std::shared_ptr<Material> Look;
    Pose Local;
    std::vector<Node> Children;

    // Poses are relative to the parent, so the object passed in must already hang in its place. A
    // node without a shape only groups its children.
    void ApplyTo(SceneObject& object) const {
        object.SetLocalPosition(Local.Position);
        object.SetLocalRotation(Local.Rotation);
        if (Shape) object.AddComponent<MeshRenderer>(Shape, Look);
        for (const Node& child : Children) child.ApplyTo(object.CreateChild(child.Name));
    }
};

struct GeometryBuilder::PartGroup {
    std::int32_t ObjectPartId = 0;
    webprotocol::GeometryGroup GeometryGroup;
    ::ProtocolMaterial ProtocolMaterial;
};

GeometryBuilder::GeometryBuilder(Scene& scene, const Localization& localization, MaterialBuilder materialBuilder,
                                 std::shared_ptr<IGeometryProvider> geometryProvider)
    : _scene(&scene),
      _localization(localization),
      _materialBuilder(std::move(materialBuilder)),
      _geometryProvider(std::move(geometryProvider)) {}

// The arguments are taken by value, because the coroutine outlasts the call and the caller's own
// objects may be gone when it resumes. The steps below can take references, as this frame waits
// for them and keeps the item and the job alive.
Task<SceneObject*> GeometryBuilder::Build(SaniItem item, VariationChoice variations, CancellationSource cancellation) {
    // The builder keeps this flag from one build to the next, so it is cleared here and read once
    // all materials are done.
    _materialBuilder.MaterialContainsBumpMap = false;
    Job job{std::move(variations), cancellation};
    Node tree;
    try {
        tree = co_await BuildObject(item, job);
        // The scene is checked after the waiting, just before it is needed; if it is gone, the
        // build counts as cancelled. Other errors pass through without the log entry.
        if (!_scene || cancellation.IsCancellationRequested()) throw OperationCancelled();
    } catch (const OperationCancelled&) {
        Log::Info(NameOf(item) + " object building canceled");
        throw;
    }

    if (_materialBuilder.MaterialContainsBumpMap) {
        const auto& metadata = item.objectdata().metadata();
        Log::Warning(QString::fromStdString(metadata.brand() + ' ' + metadata.ordernumber()) +
                     " contains material with bump map. Please convert to normal for best results!");
    }

    SceneObject& object = _scene->CreateObject(tree.Name);
    // The object is deactivated before it gets any children or renderers, so nothing shows half
    // built. It is returned inactive, and the caller decides when it appears.
    object.SetActive(false);
    tree.ApplyTo(object);
    co_return &object;
}

Task<GeometryBuilder::Node> GeometryBuilder::BuildObject(const SaniItem& item, Job& job) {
    Node object{NameOf(item)};
    const std::vector<PartGroup> parts = co_await FetchPartGroups(item, job);
    // The parts are built one after another, so the children keep the order of the item's part
    // groups.
    for (const PartGroup& part : parts) object.Children.push_back(co_await BuildPartGroupObject(part, job));
    co_await BuildGeometryVariations(item, object, job);
    co_return object;
}

Task<std::vector<GeometryBuilder::PartGroup>> GeometryBuilder::FetchPartGroups(const SaniItem& item, const Job& job) {
    const QByteArray brandId = BrandIdOf(item);
    std::vector<PartGroup> parts;
    for (const webprotocol::ObjectPartGroup& group : item.objectpartgroups()) {
        // The reference survives the suspensions below because nothing is appended to the vector
        // until the next round.
        PartGroup& part = parts.emplace_back(PartGroup{group.id()});
        part.GeometryGroup = co_await _geometryProvider->GetGeometryGroup(brandId, QByteArray::number(group.id()));
        // Cancellation is checked after each wait, so that no further request is sent for an
        // object that is no longer wanted.
        job.Cancellation.ThrowIfCancellationRequested();

        // A chosen material replaces the part's own one; a group without a choice falls back to
        // it.
        const QByteArray materialId = job.Chosen(group.variationgroupid(), group.materialid());
        part.ProtocolMaterial = co_await _geometryProvider->GetMaterial(brandId, materialId);
        job.Cancellation.ThrowIfCancellationRequested();
    }
    co_return parts;
}

Task<GeometryBuilder::Node> GeometryBuilder::BuildPartGroupObject(const PartGroup& part, const Job& job) {
    // One material is built for the group and shared by all its meshes.
    const auto material = co_await _materialBuilder.BuildMaterial(part.ProtocolMaterial);
    job.Cancellation.ThrowIfCancellationRequested();

    Node object{QString::number(part.ObjectPartId)};
    // Capturing by reference works because this coroutine stays suspended, with its locals alive,
    // until the worker is done.
    co_await RunOnWorker([&] {
        for (const auto& geometry : part.GeometryGroup.geometries()) {
            // The name is the index, taken before the child is added: "0", "1" and so on.
            object.Children.push_back({QString::number(object.Children.size()), CreateMesh(geometry), material});
        }
    });
    job.Cancellation.ThrowIfCancellationRequested();
    co_return object;
}

Task<> GeometryBuilder::BuildGeometryVariations(const SaniItem& item, Node& parent, Job& job) {
    for (const webprotocol::VariationGroup& group : item.variationgroups()) {
        // Choices of material need no step here, as `FetchPartGroups` has already applied them.
        if (group.type() != webprotocol::VariationGroup::GEOMETRY) continue;

        const std::pair id(BrandIdOf(item), job.Chosen(group.id(), group.defaultvariationid()));
        // Without this check, a variation 12 that holds 15, which in turn holds 12, would be
        // fetched and built without end.
        if (!job.Enclosing.insert(id).second) {
            throw FormatError("The variation " + QString::fromLatin1(id.second) + " contains itself.");
        }
        const SaniItem variation = co_await _geometryProvider->GetItem(id.first, id.second);
        job.Cancellation.ThrowIfCancellationRequested();

        Node child = co_await BuildObject(variation, job);
        // `BuildObject` leaves the pose at its default; only here are both the parent's socket and
        // the variation's pin at hand.
        child.Local = ConnectVariationGeometryToParent(item, variation);
        parent.Children.push_back(std::move(child));
        // Only enclosing variations count, so the same one may appear again in a neighbouring
        // group. After an exception the entry stays, but the job ends with it.
        job.Enclosing.erase(id);
    }
}

// The name is in the language that is current at the time of the call.
QString GeometryBuilder::NameOf(const SaniItem& item) const {
    return MiscExtensions::ConvertToString(item.objectdata().metadata().name(), _localization.CurrentLanguage());
}

}  // namespace kavrel::ARPlace
