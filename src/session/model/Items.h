#pragma once

#include <optional>
#include <variant>

#include <QString>

namespace kavrel::session {

/// A text that the document may leave out.
using Text = std::optional<QString>;

/// What every item has.
struct AbstractItem {
    Text VendorId;
    Text ItemId;
    Text Name;

    bool operator==(const AbstractItem&) const = default;
};

/// An item that is one product, not a collection.
struct SingleItem : AbstractItem {
    Text SeriesId;
    Text Description;

    bool operator==(const SingleItem&) const = default;
};

struct TileItem : SingleItem {
    static constexpr const char* TypeTag = "TileItem";

    /// A tile is the same tile in any series and with any description.
    bool operator==(const TileItem& other) const { return AbstractItem::operator==(other); }
};

struct GroutItem : SingleItem {
    static constexpr const char* TypeTag = "GroutItem";

    bool operator==(const GroutItem&) const = default;
};

struct MaterialItem : SingleItem {
    static constexpr const char* TypeTag = "MaterialItem";

    bool operator==(const MaterialItem&) const = default;
};

struct SaniItem : SingleItem {
    static constexpr const char* TypeTag = "SaniItem";

    Text OrderNumber;
    Text VariationId;
    Text DatabaseType;

    bool operator==(const SaniItem&) const = default;
};

struct TileCollectionItem : AbstractItem {
    static constexpr const char* TypeTag = "TileCollectionItem";

    bool operator==(const TileCollectionItem&) const = default;
};

struct SaniCollectionItem : AbstractItem {
    static constexpr const char* TypeTag = "SaniCollectionItem";

    bool operator==(const SaniCollectionItem&) const = default;
};

/// An item of any kind, or none.
using Item =
    std::variant<std::monostate, TileItem, GroutItem, MaterialItem, SaniItem, TileCollectionItem, SaniCollectionItem>;

}  // namespace kavrel::session
