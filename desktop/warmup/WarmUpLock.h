#pragma once

#include <QLockFile>
#include <QString>

namespace kavrel {

/// Keeps two starts of the app from running warm-up helpers at once: a lock file beside the mark, held while a start's
/// helpers run. A lock whose process is gone, a file that is no lock and a folder in its place are replaced.
class WarmUpLock {
public:
    explicit WarmUpLock(const QString& folder);

    /// Takes the lock if no other start holds it; returns whether it did.
    bool TryTake();
    void Release() { _lock.unlock(); }

private:
    QString _file;
    QLockFile _lock;
    bool _saidIsSpoilt = false;
};

}  // namespace kavrel
