#pragma once

#include <map>
#include <memory>
#include <utility>

#include <QImage>

#include "engine/gltf/Document.h"
#include "engine/gltf/Finish.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"

namespace kavrel::gltf {

/// Makes the engine's materials from one document's. Each material, texture and image is made once, when it is first
/// needed. A negative index stands for the default material.
class MaterialReader {
public:
    explicit MaterialReader(const tinygltf::Model& document) : _document(document) {}

    std::shared_ptr<Material> Read(int index);
    /// It is for the meshes to apply, since a material cannot turn its textures.
    UvMapping Uvs(int index) const { return Finish(Source(index)).Uvs; }

private:
    const tinygltf::Material& Source(int index) const;
    void ReadMaps(const tinygltf::Material& source, Material& material);
    /// Null when there is none, or when its image lies outside the file.
    std::shared_ptr<Texture> ReadTexture(int index, Texture::ColorSpace space);
    QImage ReadImage(int index);

    const tinygltf::Model& _document;
    tinygltf::Material _default;
    Budget _pixels{std::size_t{1} << 28, "its images are too large"};
    std::map<int, std::shared_ptr<Material>> _materials;
    std::map<std::pair<int, Texture::ColorSpace>, std::shared_ptr<Texture>> _textures;
    std::map<int, QImage> _images;
};

}  // namespace kavrel::gltf
