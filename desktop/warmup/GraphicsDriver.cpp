#include "warmup/GraphicsDriver.h"

#include <QDir>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <fcntl.h>
#include <sys/stat.h>

namespace kavrel {
namespace {

/// As Mesa reads a variable that turns something on.
bool IsSet(const QProcessEnvironment& environment, const QString& name) {
    const QString value = environment.value(name).toLower();
    return value == "1" || value == "true" || value == "y" || value == "yes";
}

}  // namespace

QString GraphicsDriver::NameIn(QOpenGLContext& context) {
    QOpenGLFunctions& gl = *context.functions();
    const auto text = [&](GLenum name) {
        return QString::fromUtf8(reinterpret_cast<const char*>(gl.glGetString(name)));
    };
    return text(GL_VENDOR) + " | " + text(GL_RENDERER) + " | " + text(GL_VERSION);
}

GraphicsDriver GraphicsDriver::OfThisMachine(const QProcessEnvironment& environment, const QString& name) {
    GraphicsDriver driver{.Name = name};
    if (!driver.Name.contains("Mesa")) {
        // Another driver's cache is its own business: assume that it keeps one, where nobody can tell.
        driver.KeepsCache = true;
        return driver;
    }
    if (IsSet(environment, "MESA_SHADER_CACHE_DISABLE")) return driver;
    QString base = environment.value("MESA_SHADER_CACHE_DIR");
    if (base.isEmpty()) base = environment.value("XDG_CACHE_HOME");
    if (base.isEmpty()) base = QDir(environment.value("HOME")).filePath(".cache");
    driver.CacheFolder = QDir(base).filePath("mesa_shader_cache");
    // Mesa makes the folder as the process's first graphics context is made, and keeps no cache for the process where
    // it cannot; one made later by anybody else is of no use to it.
    const QFileInfo folder(driver.CacheFolder);
    driver.KeepsCache = folder.isDir() && folder.isWritable();
    return driver;
}

QString FolderIdentity(const QString& path) {
    // A node's number is soon given to another, so its birth counts too, to the nanosecond where the system knows it.
    struct statx status{};
    if (statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_INO | STATX_BTIME, &status) != 0 ||
        !S_ISDIR(status.stx_mode)) {
        return {};
    }
    const bool isBorn = (status.stx_mask & STATX_BTIME) != 0;
    return QStringLiteral("%1 %2:%3:%4 %5.%6")
        .arg(path)
        .arg(status.stx_dev_major)
        .arg(status.stx_dev_minor)
        .arg(status.stx_ino)
        .arg(isBorn ? status.stx_btime.tv_sec : -1)
        .arg(isBorn ? status.stx_btime.tv_nsec : 0);
}

}  // namespace kavrel
