#pragma once

#include <QTemporaryDir>

#include "platform/AppPaths.h"

namespace kavrel::test {

/// The app's two folders, empty at first and removed at the end.
class TempPaths : public AppPaths {
public:
    TempPaths() {
        PersistentData = _data.path();
        TemporaryCache = _cache.path();
    }

private:
    QTemporaryDir _data;
    QTemporaryDir _cache;
};

}  // namespace kavrel::test
