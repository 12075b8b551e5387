#pragma once

#include <memory>
#include <vector>

#include "engine/Scene.h"
#include "modes/placement/SaniItemState.h"
#include "modes/placement/building/MaterialBuilder.h"
#include "platform/CancellationSource.h"
#include "platform/Localization.h"

namespace kavrel::ARPlace {

/// Turns an object record into a tree of scene objects: a child for each part group with one below it for each mesh,
/// then the geometry variations, each a tree of the same kind. It fetches what it needs one request after another.
///
/// The scene is touched only once everything is there, so a build that fails or is cancelled leaves nothing behind.
/// Keep the builder alive until its tasks have ended; the scene may close.
class GeometryBuilder {
public:
    GeometryBuilder(Scene& scene, const Localization& localization, MaterialBuilder materialBuilder,
                    std::shared_ptr<IGeometryProvider> geometryProvider);

    /// Gives the top-level object, inactive and never null. Throws `OperationCancelled` when it was cancelled or the
    /// scene has closed.
    Task<SceneObject*> Build(webprotocol::SaniItem item, VariationChoice variations, CancellationSource cancellation);

private:
    struct Job;
    struct Node;
    struct PartGroup;

    // The steps of a build. Each is awaited at once, so what it is given by reference outlives it.
    Task<Node> BuildObject(const webprotocol::SaniItem& item, Job& job);
    Task<std::vector<PartGroup>> FetchPartGroups(const webprotocol::SaniItem& item, const Job& job);
    Task<Node> BuildPartGroupObject(const PartGroup& part, const Job& job);
    Task<> BuildGeometryVariations(const webprotocol::SaniItem& item, Node& parent, Job& job);

    QString NameOf(const webprotocol::SaniItem& item) const;

    WeakRef<Scene> _scene;
    const Localization& _localization;
    MaterialBuilder _materialBuilder;
    std::shared_ptr<IGeometryProvider> _geometryProvider;
};

}  // namespace kavrel::ARPlace
