#pragma once

#include <QOpenGLContext>
#include <QProcessEnvironment>
#include <QString>

namespace kavrel {

/// What the warm-up's helpers need to know of the graphics driver that draws the app: which it is, and whether and
/// where it keeps the programs that it compiles in a cache on disk, which is what the helpers fill.
struct GraphicsDriver {
    /// Its maker, renderer and version, as it tells them; empty where no graphics context can be made.
    QString Name;
    /// Whether it keeps what it compiles on disk, in a folder that it can write.
    bool KeepsCache = false;
    /// That folder, where it is known. A cache emptied by removing it is a new folder (`FolderIdentity`).
    QString CacheFolder;

    /// The driver of this machine, as a process with `environment` gets it, where `name` is what a graphics context of
    /// the app's tells (`NameIn`). Mesa keeps its cache in `mesa_shader_cache` under `MESA_SHADER_CACHE_DIR`, else
    /// under the user's cache folder, and none at all with `MESA_SHADER_CACHE_DISABLE` or where that folder is not
    /// there once a graphics context has been made: Mesa makes it then, or keeps no cache.
    static GraphicsDriver OfThisMachine(const QProcessEnvironment& environment, const QString& name);
    /// The driver's maker, renderer and version, as `context`, current, tells them.
    static QString NameIn(QOpenGLContext& context);
};

/// Tells a folder from one made later in its place, by its file system's node and its time of birth. Empty where
/// there is no folder.
QString FolderIdentity(const QString& path);

}  // namespace kavrel
