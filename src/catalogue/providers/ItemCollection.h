#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>

namespace kavrel {

/// The content of a favourites or recent file. `T` is `TileInfo`, `GeometryInfo` or `ARProjectInfo`.
template <class T>
struct ItemCollection {
    static constexpr int Version = 3;

    /// Nothing for a well-formed file of another version. Throws for one that is damaged, and for metadata whose
    /// "$type" is not that of `T`: a file never decides which class is made.
    static std::optional<ItemCollection> Parse(const QByteArray& text);
    QByteArray Serialize() const;

    /// Newest first.
    std::vector<std::shared_ptr<const T>> Items;
};

}  // namespace kavrel
