#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "engine/SceneMath.h"

namespace kavrel {

class Material;
class Mesh;
class SceneObject;

/// The default scene of a binary glTF 2.0 file, or else its first, in the engine's terms: X is negated. Points, lines,
/// vertex colours, cameras, lights and animations are left out.
struct GltfModel {
    struct Primitive {
        std::shared_ptr<Mesh> Shape;
        std::shared_ptr<Material> Look;
    };

    struct Node {
        QString Name;
        /// Its place in `Nodes`, always before this node's own.
        std::optional<std::size_t> Parent;
        Pose Placement;
        Vec3 Scale{1};
        std::vector<Primitive> Primitives;
    };

    /// Decodes meshes, Draco-compressed or not, and embedded PNG and JPEG images. It reads nothing but `file`: an image
    /// that lies elsewhere is left out. Throws `FormatError` for a file that is damaged, shows nothing, or would take
    /// an absurd amount of memory. Slow, and safe on any thread.
    static GltfModel Import(const QByteArray& file);

    /// Makes an object for each node, with a `MeshRenderer` for each primitive. They share this model's resources.
    void Instantiate(SceneObject& parent) const;

    /// Depth first, in pre-order.
    std::vector<Node> Nodes;
};

}  // namespace kavrel
