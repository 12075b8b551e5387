#pragma once

#include <QString>

namespace kavrel {

/// The two folders that the app may write to, without a trailing slash.
struct AppPaths {
    QString PersistentData;  ///< holds cfg/ and the favourites and recent lists
    QString TemporaryCache;  ///< holds cache/; the system may empty it
};

}  // namespace kavrel
