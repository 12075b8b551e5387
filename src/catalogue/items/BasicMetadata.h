#pragma once

#include <QString>

namespace kavrel {

/// What is known about any catalogue item. Field names are keys of the tab configuration and of the list files.
struct BasicMetadata {
    QString Id;
    /// The display name; for tiles and grouts, their order number.
    QString Name;
    QString Description;
};

}  // namespace kavrel
