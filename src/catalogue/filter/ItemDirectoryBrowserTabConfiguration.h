#pragma once

#include <vector>

#include <QString>

#include "platform/AppPaths.h"

namespace kavrel {

struct FilterConfiguration {
    /// The full name of a metadata class. A tab's first filter decides it for all of them.
    QString MetadataType;
    /// A field of that class, in its exact letter case.
    QString MemberName;
    /// The title, as a localisation term.
    QString FilterName;
};

struct TabConfiguration {
    /// The full type name of the tab's provider.
    QString ProviderBinding;
    bool ShowSearchField = false;
    /// Selected at first. Of several such tabs the last wins, of none the first.
    bool IsDefault = false;
    std::vector<FilterConfiguration> Filters;

    // The tab's looks, which an override file cannot set.

    /// The QML type of its cells.
    QString TabBrowserElement = "PlainCell";
    QString TabIcon = "category";
    /// A localisation term.
    QString TabTitle = "Catalogue";
};

/// The tabs of one work mode's catalogue, in order.
struct ItemDirectoryBrowserTabConfiguration {
    /// Reads assets/catalogue/`name`.json, then cfg/`name`.json over it if there is one.
    /// Throws `SettingsError`, naming the file, for one that is malformed.
    static ItemDirectoryBrowserTabConfiguration Load(const QString& name, const AppPaths& paths);

    std::vector<TabConfiguration> TabConfigurations;
};

}  // namespace kavrel
