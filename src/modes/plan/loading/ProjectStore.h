#pragma once

#include <QByteArray>
#include <QString>

#include "core/cache/ICache.h"
#include "platform/AppPaths.h"

namespace kavrel::ARPlan {

/// The four documents that a project consists of.
struct ProjectPackage {
    QByteArray ProjectInfo;
    QByteArray RoomInfo;
    /// Scaled, as a JPEG.
    QByteArray RecognitionImage;
    QByteArray Geometry;
};

/// Keeps projects on the device: all of them in the cache, and the current one in the two working files.
/// It must outlive its tasks.
class ProjectStore {
public:
    ProjectStore(ICache& cache, const AppPaths& paths);

    /// Whether all four documents are there.
    bool Holds(const QString& projectId) const;
    Task<ProjectPackage> Load(QString projectId) const;
    /// The project counts as held only once this has ended, so an interruption leaves no mix of two versions.
    Task<> Store(QString projectId, ProjectPackage package) const;
    void Forget(const QString& projectId) const;

    Task<> WriteRecognitionImage(QByteArray jpeg) const;
    /// Writes the scene's glTF file, and gives its path.
    Task<QString> WriteDataAsync(QByteArray glb) const;

private:
    ICache& _cache;
    QString _imagePath;
    QString _geometryPath;
};

}  // namespace kavrel::ARPlan
