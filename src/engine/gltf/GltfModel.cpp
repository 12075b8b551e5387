/*
 * Turns the bytes of a glTF file into a flat list of nodes, and that list into scene objects.
 * `Import` parses the document and gives it to a `SceneReader`, which walks the node tree from the
 * scene's roots and asks the mesh and material readers for what the nodes show. `Instantiate` goes
 * through the list once, which works because parents stand before their children.
 */
#include "engine/gltf/GltfModel.h"

#include <algorithm>
#include <map>

#include "engine/SceneObject.h"
#include "engine/gltf/Document.h"
#include "engine/gltf/MaterialReader.h"
#include "engine/gltf/MeshReader.h"
#include "engine/graphics/MeshRenderer.h"

namespace kavrel::gltf {
namespace {

// Bounds the recursion of `AddNode`, so that a long chain of nodes does not exhaust the stack.
constexpr int DeepestNode = 256;

// Negating X keeps turns about X and reverses those about Y and Z: 90 degrees about Y become -90.
Quat Mirrored(Quat rotation) {
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

/// A node's matrix holds no shear, so its columns are the scaled axes.
void ReadMatrix(const std::vector<double>& values, GltfModel::Node& node) {
    // The 16 numbers run column by column, four to a column, and the fourth of each is skipped.
    glm::mat3 axes(ToVector(values, Vec3(0), 0), ToVector(values, Vec3(0), 4), ToVector(values, Vec3(0), 8));
    node.Placement.Position = ToVector(values, Vec3(0), 12);
    node.Scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    // Lengths lose the sign of a mirroring, so X takes it. An axis-aligned matrix that flips Z
    // gets the scale (-1, 1, 1), which leaves a half turn about Y as its rotation.
    if (glm::determinant(axes) < 0) node.Scale.x = -node.Scale.x;
    for (int axis = 0; axis < 3; ++axis) {
        // A flattened axis stays zero, since dividing it by its length would give NaN.
        if (node.Scale[axis] != 0) axes[axis] /= node.Scale[axis];
    }
    node.Placement.Rotation = glm::quat_cast(axes);
}

void ReadPlacement(const tinygltf::Node& source, GltfModel::Node& node) {
    auto& [position, rotation] = node.Placement;
    if (source.matrix.size() == 16) {
        ReadMatrix(source.matrix, node);
    } else {
        // The file puts W last, while `Quat` takes it first.
        const Vec4 turn = ToVector(source.rotation, Vec4(0, 0, 0, 1));
        rotation = Quat(turn.w, turn.x, turn.y, turn.z);
        position = ToVector(source.translation, Vec3(0));
        node.Scale = ToVector(source.scale, Vec3(1));
    }
    position.x = -position.x;
    rotation = Mirrored(glm::normalize(rotation));
    // Turning one vector tests the whole rotation, since a NaN in any component spreads to the
    // result.
    Require(IsFinite(position) && IsFinite(node.Scale) && IsFinite(rotation * Axis::Up), "a node is placed nowhere");
}

class SceneReader {
public:
    explicit SceneReader(const tinygltf::Model& document) : _document(document), _visited(document.nodes.size()) {}

    GltfModel Read() && {
        for (const int root : At(_document.scenes, std::max(_document.defaultScene, 0), "scene").nodes) {
            AddNode(root, std::nullopt, 0);
        }
        Require(std::ranges::any_of(_model.Nodes, [](const auto& node) { return !node.Primitives.empty(); }),
                "its scene is empty");
        return std::move(_model);
    }

private:
    void AddNode(int index, std::optional<std::size_t> parent, int depth) {
        const tinygltf::Node& source = At(_document.nodes, index, "node");
        // This stops cycles as well as nodes with two parents.
        Require(!_visited[index], "its nodes are no tree");
        Require(depth < DeepestNode, "its nodes are nested too deeply");
        _visited[index] = true;

        GltfModel::Node node{.Name = QString::fromStdString(source.name), .Parent = parent};
        ReadPlacement(source, node);
        if (source.mesh >= 0) node.Primitives = Primitives(source.mesh);
        // Nodes share meshes, but a short file can name one mesh many times, so its primitives
        // count again for each node. A node with three primitives costs 4.
        _objects.Spend(1 + node.Primitives.size());
        // Taken before the push, this is the node's own index. The children get an index and not a
        // reference, which would dangle when `Nodes` grows.
        const std::size_t place = _model.Nodes.size();
        _model.Nodes.push_back(std::move(node));
        for (const int child : source.children) AddNode(child, place, depth + 1);
    }

    const std::vector<GltfModel::Primitive>& Primitives(int mesh) {
        const auto [entry, isNew] = _primitives.try_emplace(mesh);
        if (!isNew) return entry->second;
        for (const tinygltf::Primitive& source : At(_document.meshes, mesh, "mesh").primitives) {
            // A primitive that yields no mesh is skipped before its material is made.
            if (auto shape = _meshes.Read(source, _materials.Uvs(source.material))) {
                entry->second.push_back({std::move(shape), _materials.Read(source.material)});
            }
        }
        return entry->second;
    }

    // Must stay above the two readers, which are initialised from it in order of declaration.
    const tinygltf::Model& _document;
    MeshReader _meshes{_document};
    MaterialReader _materials{_document};
    Budget _objects{200'000, "it has too many objects"};
    std::vector<bool> _visited;
    std::map<int, std::vector<GltfModel::Primitive>> _primitives;
    GltfModel _model;
};

}  // namespace
}  // namespace kavrel::gltf

namespace kavrel {

GltfModel GltfModel::Import(const QByteArray& file) {
    const tinygltf::Model document = gltf::ReadDocument(file);
    return gltf::SceneReader(document).Read();
}

void GltfModel::Instantiate(SceneObject& parent) const {
    std::vector<SceneObject*> objects;
    objects.reserve(Nodes.size());
    for (const Node& node : Nodes) {
        // `objects` runs parallel to `Nodes`, so a parent's index finds the object made for it
        // earlier in this loop.
        SceneObject& object = (node.Parent ? *objects[*node.Parent] : parent).CreateChild(node.Name);
        object.SetLocalPosition(node.Placement.Position);
        object.SetLocalRotation(node.Placement.Rotation);
        object.SetLocalScale(node.Scale);
        for (const auto& [shape, look] : node.Primitives) object.AddComponent<MeshRenderer>(shape, look);
        objects.push_back(&object);
    }
}

}  // namespace kavrel
