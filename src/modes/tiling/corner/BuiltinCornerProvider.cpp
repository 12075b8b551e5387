/*
 * Reads the corner's description, builds it in an added scene, and remembers the descriptor
 * weakly, as the handle by which that scene is later unloaded.
 */
#include "modes/tiling/corner/BuiltinCornerProvider.h"

#include <utility>

#include "modes/tiling/corner/CornerBundle.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/ParseJson.h"

namespace kavrel::ARTile {

Task<RoomCornerGeometryDescriptor*> BuiltinCornerProvider::GetDefaultCornerGeometry() {
    const WeakRef self(this);
    const QByteArray bytes = co_await Files::ReadAsync(":/assets/ARTile/DefaultCornerBundle.json");
    // The provider may have been destroyed during the read, so no member may be touched before
    // this test.
    if (!self) throw OperationCancelled();

    const Json bundle = ParseJson(bytes);
    RoomCornerGeometryDescriptor* descriptor = nullptr;
    // The callback has to run before this call returns, since it sets the local `descriptor` used
    // right after.
    _engine.LoadSceneAdditive(bundle.at("Scene").get<QString>(), [&](Scene& scene) {
        descriptor = &CornerBundle::Build(scene, bundle, _skin);
        return nullptr;
    });
    _loaded.emplace_back(descriptor);
    co_return descriptor;
}

void BuiltinCornerProvider::DestroyGeometry(const RoomCornerGeometryDescriptor* geometryDescriptor) {
    if (!geometryDescriptor) {
        UnloadAll();
        return;
    }
    // The entry goes before the scene does, so a second call for the same corner throws and does
    // not unload twice.
    if (std::erase_if(_loaded, [&](const auto& loaded) { return loaded.Get() == geometryDescriptor; }) == 0) {
        throw InvalidOperationError("The corner was not loaded by this provider.");
    }
    _engine.UnloadScene(geometryDescriptor->GetScene());
}

void BuiltinCornerProvider::UnloadAll() {
    for (const auto& descriptor : std::exchange(_loaded, {})) {
        if (descriptor) _engine.UnloadScene(descriptor->GetScene());
    }
}

}  // namespace kavrel::ARTile
