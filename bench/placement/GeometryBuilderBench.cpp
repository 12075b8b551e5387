#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "core/cache/TemporaryStorageCache.h"
#include "engine/Engine.h"
#include "engine/graphics/Primitives.h"
#include "modes/placement/building/GeometryBuilder.h"
#include "modes/placement/building/MaterialProvider.h"
#include "modes/placement/download/WebBackendGeometryProvider.h"

namespace kavrel::ARPlace {
namespace {

/// Answers every request for geometry with one ball, and any other with a plain material.
struct BallService final : IHttpClient {
    Task<HttpResponse> Send(HttpRequest request) override {
        ProtocolMaterial material;
        material.mutable_diffusecolor()->set_w(255);
        const std::string body = request.Url.contains("geometry") ? Geometry() : material.SerializeAsString();
        co_return {.Result = HttpResponse::Outcome::Success, .Body = QByteArray::fromStdString(body)};
    }

    // Writes the mesh out as separate lists of coordinates, with entry i of each belonging to
    // vertex i. Normals and texture coordinates are read by the vertex's index, so the mesh needs
    // one of each for every vertex.
    std::string Geometry() const {
        const MeshData& ball = Ball->Data();
        webprotocol::GeometryGroup group;
        auto& geometry = *group.add_geometries();
        geometry.mutable_indices()->Add(ball.Indices.begin(), ball.Indices.end());
        for (std::size_t i = 0; i < ball.Vertices.size(); ++i) {
            geometry.add_coordx(ball.Vertices[i].x);
            geometry.add_coordy(ball.Vertices[i].y);
            geometry.add_coordz(ball.Vertices[i].z);
            geometry.add_normalx(ball.Normals[i].x);
            geometry.add_normaly(ball.Normals[i].y);
            geometry.add_normalz(ball.Normals[i].z);
            geometry.add_texcoordx(ball.Uvs[i].x);
            geometry.add_texcoordy(ball.Uvs[i].y);
        }
        return group.SerializeAsString();
    }

    std::shared_ptr<Mesh> Ball = Primitives::Sphere(500, 318);
};

/// From the file cache to the scene. The goal for 100,000 triangles is 150 ms.
void BuildCachedObject(benchmark::State& state) {
    const QTemporaryDir folder;
    // Both storage places lie in the temporary folder, which is declared first and so is removed
    // only after the cache is gone.
    TemporaryStorageCache cache({.PersistentData = folder.path(), .TemporaryCache = folder.path()});
    BallService service;
    const GeneralSettings general;
    const ARPlaceDirectoryBrowserProvider::Settings settings;
    const auto provider = std::make_shared<WebBackendGeometryProvider>(general, settings, cache, service);

    Clock clock;
    Engine engine(clock);
    Scene& scene = engine.LoadSceneAdditive("Room", [](Scene&) { return nullptr; });
    const Localization texts;
    GeometryBuilder builder(scene, texts, {std::make_shared<MaterialProvider>(scene.GetResources()), provider},
                            provider);

    webprotocol::SaniItem item;
    item.mutable_objectdata()->mutable_metadata()->mutable_name()->add_strings()->set_key("English");
    item.add_objectpartgroups();
    // The coroutine reaches its captures through this closure, so the closure has to outlive the
    // task. It does, as `run` does not return before the tasks have ended.
    const auto buildAndDiscard = [&]() -> Task<> { (co_await builder.Build(item, {}, {}))->Destroy(); };
    const auto run = [&] {
        Spawn(buildAndDiscard());
        while (RunningTaskCount() > 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        engine.RunFrame(Seconds::zero());
    };

    // Untimed: it gets the replies from the service, so that the timed runs find them in the
    // cache.
    run();
    for ([[maybe_unused]] auto _ : state) run();
    // Three indices make one triangle.
    state.counters["triangles"] = static_cast<double>(service.Ball->Data().Indices.size()) / 3;
}
BENCHMARK(BuildCachedObject)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace kavrel::ARPlace
