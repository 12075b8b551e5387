/*
 * Keeps a project as four cache entries and writes the working files that the scene uses. The
 * order of the entries carries the rule for completeness: the last is removed first and stored
 * last, so its presence means that the others were stored before it.
 */
#include "modes/plan/loading/ProjectStore.h"

#include <algorithm>
#include <array>

#include "platform/Files.h"

namespace kavrel::ARPlan {
namespace {

struct Entry {
    const char* Name;
    // A pointer to member, which lets `Load` and `Store` handle all the documents in one loop.
    QByteArray ProjectPackage::* Content;
    /// Of the reply that it comes from. The recognition image is made smaller than its reply.
    ReplyKind Kind;
};

/// In the order of storing. The last one vouches for the others.
constexpr std::array Entries{
    Entry{"RoomInfo", &ProjectPackage::RoomInfo, ReplyKind::Small},
    Entry{"RecognitionImage", &ProjectPackage::RecognitionImage, ReplyKind::Picture},
    Entry{"Geometry", &ProjectPackage::Geometry, ReplyKind::Scene},
    Entry{"ProjectInfo", &ProjectPackage::ProjectInfo, ReplyKind::Small},
};

}  // namespace

// Both paths are fixed and contain no project id, so each write replaces the file of the project
// before.
ProjectStore::ProjectStore(ICache& cache, const AppPaths& paths)
    : _cache(cache),
      _imagePath(paths.PersistentData + "/recognitionImage.jpg"),
      _geometryPath(paths.TemporaryCache + "/data.glb") {}

bool ProjectStore::Holds(const QString& projectId) const {
    return std::ranges::all_of(Entries, [&](const Entry& entry) { return _cache.IsCached(projectId, entry.Name); });
}

Task<ProjectPackage> ProjectStore::Load(QString projectId) const {
    ProjectPackage package;
    for (const Entry& entry : Entries)
        package.*entry.Content = co_await _cache.LoadAsync(projectId, entry.Name, entry.Kind);
    co_return package;
}

Task<> ProjectStore::Store(QString projectId, ProjectPackage package) const {
    // Takes the old "ProjectInfo" away before anything is overwritten. If storing then stops after
    // "RoomInfo", `Holds` is false and the mix of old and new entries is not used.
    Forget(projectId);
    for (const Entry& entry : Entries) co_await _cache.StoreAsync(projectId, entry.Name, package.*entry.Content);
}

void ProjectStore::Forget(const QString& projectId) const {
    // Removing this one entry is enough, as `Holds` asks for all four.
    _cache.Remove(projectId, Entries.back().Name);
}

Task<> ProjectStore::WriteRecognitionImage(QByteArray jpeg) const {
    return Files::WriteAsync(_imagePath, std::move(jpeg));
}

Task<QString> ProjectStore::WriteDataAsync(QByteArray glb) const {
    co_await Files::WriteAsync(_geometryPath, std::move(glb));
    co_return _geometryPath;
}

}  // namespace kavrel::ARPlan
