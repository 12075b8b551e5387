#pragma once

#include <QString>

#include "engine/SceneObject.h"
#include "engine/gltf/GltfModel.h"
#include "platform/Files.h"
#include "platform/Task.h"

namespace kavrel::ARPlan::KavrelGLTFLoader {

/// Imports a binary glTF file on a worker, and makes its scene under `parent` if that is still there. The objects
/// own the meshes, materials and textures. Fails for a file that cannot be used.
inline Task<> Load(QString path, WeakRef<SceneObject> parent) {
    const GltfModel model = co_await RunOnWorker([&] { return GltfModel::Import(Files::Read(path)); });
    if (parent) model.Instantiate(*parent);
}

}  // namespace kavrel::ARPlan::KavrelGLTFLoader
