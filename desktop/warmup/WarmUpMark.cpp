/*
 * Decides whether the driver's cache still suits this start by comparing a small text file, byte
 * for byte, with the text that the present build, edges, size, driver and cache give. Holds and
 * Leave both take that text from Text, so a value added there makes older marks fail without
 * further code. Text looks at the cache anew on each call, so Leave belongs after the drawing that
 * fills the cache.
 */
#include "warmup/WarmUpMark.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/App.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace kavrel {
namespace {

constexpr QByteArrayView Heading = "Kavrel AR warm-up\n";
/// A mark is a few short lines: a file far larger is none, whatever a damaged disk made of it.
constexpr qint64 MostBytes = 64 * 1024;

}  // namespace

// Smooth and sharp edges have a file each, so leaving the mark for one does not overwrite the
// other's.
WarmUpMark::WarmUpMark(const QString& folder, bool smoothEdges, QSize pictureSize, GraphicsDriver driver)
    : _file(QDir(folder).filePath(smoothEdges ? "warmed-up-smooth" : "warmed-up-sharp")),
      _smoothEdges(smoothEdges),
      _pictureSize(pictureSize),
      _driver(std::move(driver)) {}

std::optional<QByteArray> WarmUpMark::Text() const {
    // Where nobody knows the driver's cache, only the driver and the build can be told.
    QString cache = QStringLiteral("unknown");
    if (!_driver.CacheFolder.isEmpty()) {
        cache = FolderIdentity(_driver.CacheFolder);
        // A folder that is known but has no identity gives no text at all, unlike an unknown one:
        // Holds then returns false and Leave writes nothing.
        if (cache.isEmpty()) return std::nullopt;
    }
    const QString size = QStringLiteral("%1x%2").arg(_pictureSize.width()).arg(_pictureSize.height());
    // One call puts in all six values in a single pass, so a percent sign with a digit in the
    // driver's name is not taken for a placeholder.
    return Heading.toByteArray() + QStringLiteral("build %1 %2\nedges %3\nview %4\ndriver %5\ncache %6\n")
                                       .arg(QCoreApplication::applicationVersion(),
                                            QString::fromLatin1(App::WarmUpKindsKey()),
                                            _smoothEdges ? "smooth" : "sharp", size, _driver.Name, cache)
                                       .toUtf8();
}

bool WarmUpMark::Holds() {
    const QFileInfo info(_file);
    if (info.isDir()) {
        Log::Warning(QStringLiteral("A folder stands where the warm-up's mark belongs, and is replaced: ") + _file);
        QDir(_file).removeRecursively();
        return false;
    }
    if (!info.exists()) return false;
    const auto spoilt = [this] {
        Log::Warning(QStringLiteral("The warm-up's mark is spoilt, and is replaced: ") + _file);
        QFile::remove(_file);
        return false;
    };
    QByteArray text;
    try {
        text = Files::Read(_file, MostBytes);
    } catch (const FileTooLargeError&) {
        return spoilt();
    } catch (const FileError& error) {
        // A failed read tells nothing of the content, so the file is left where it is.
        Log::Warning(QStringLiteral("The warm-up's mark cannot be read: ") + error.what());
        return false;
    }
    if (!text.startsWith(Heading)) return spoilt();
    // An empty optional equals no byte array, so without a text the mark does not hold.
    if (text == Text()) return true;
    Log::Info(
        QStringLiteral("The warm-up's mark is of another build, driver or cache of the driver's: it is warmed up "
                       "anew."));
    return false;
}

void WarmUpMark::Leave() const {
    const auto text = Text();
    if (!text) return;
    try {
        Files::Write(_file, *text);
    } catch (const FileError& error) {
        Log::Warning(QStringLiteral("The warm-up's mark cannot be kept: ") + error.what());
    }
}

}  // namespace kavrel
