#include "warmup/WarmUpLock.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Log.h"

namespace kavrel {
namespace {

/// A lock file older than this that no process holds is taken for a stale one: a start writes its own at once, and
/// holds it while its helpers run.
constexpr int StaleLockMs = 100;

}  // namespace

WarmUpLock::WarmUpLock(const QString& folder) : _file(QDir(folder).filePath("warm-up.lock")), _lock(_file) {
    _lock.setStaleLockTime(StaleLockMs);
}

bool WarmUpLock::TryTake() {
    const QFileInfo info(_file);
    if (info.isDir()) {
        Log::Warning(QStringLiteral("A folder stands where the warm-up's lock belongs, and is replaced: ") + _file);
        QDir(_file).removeRecursively();
    } else if (info.exists() && !_saidIsSpoilt) {
        qint64 process = 0;
        QString host;
        QString application;
        // What cannot be read as a lock is taken for a stale one, and replaced.
        if (!_lock.getLockInfo(&process, &host, &application)) {
            Log::Warning(QStringLiteral("The warm-up's lock is spoilt, and is replaced: ") + _file);
            _saidIsSpoilt = true;
        }
    }
    return _lock.tryLock(0);
}

}  // namespace kavrel
