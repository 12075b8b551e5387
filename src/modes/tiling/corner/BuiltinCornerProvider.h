#pragma once

#include <vector>

#include "engine/Engine.h"
#include "modes/tiling/corner/ICornerProvider.h"
#include "platform/WeakRef.h"
#include "shell/skin/SkinManager.h"

namespace kavrel::ARTile {

/// Loads the corner that ships with the app. The corners that are still loaded go with it.
class BuiltinCornerProvider final : public ICornerProvider, public Referable {
public:
    BuiltinCornerProvider(Engine& engine, const SkinManager& skin) : _engine(engine), _skin(skin) {}
    ~BuiltinCornerProvider() override { UnloadAll(); }

    Task<RoomCornerGeometryDescriptor*> GetDefaultCornerGeometry() override;
    void DestroyGeometry(const RoomCornerGeometryDescriptor* geometryDescriptor) override;

private:
    void UnloadAll();

    Engine& _engine;
    const SkinManager& _skin;
    std::vector<WeakRef<RoomCornerGeometryDescriptor>> _loaded;
};

}  // namespace kavrel::ARTile
