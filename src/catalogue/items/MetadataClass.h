/*
 * Maps metadata classes to their configured names, their item classes and compile-time tables of
 * their fields, so that a member can be reached by a text name. `ForEachMetadataField` joins the
 * table of `BasicMetadata` with that of the chosen class and hands each name and member pointer to
 * a visitor. The pointers differ in type, so the tables are tuples and a visitor must accept every
 * type in them. A new field can be visited only once it stands in its table.
 */
#pragma once

#include <tuple>

#include "catalogue/items/ARProjectInfo.h"
#include "catalogue/items/GeometryInfo.h"
#include "catalogue/items/GroutInfo.h"
#include "catalogue/items/TileInfo.h"

namespace kavrel {

/// A named member of a metadata class: a field, or a getter whose value is computed and so cannot be set.
template <class Member>
struct MetadataField {
    const char* Name;
    // Points to a data member or, for `UserFriendlySize`, to a const member function. A visitor
    // has to tell the two apart by type.
    Member Pointer;
};
template <class Member>
MetadataField(const char*, Member) -> MetadataField<Member>;

/// The names by which the tab configuration and the list files know a metadata class and its own fields.
template <class Metadata>
struct MetadataClass;

// Holds only the inherited fields and has no `Item` or `FullName`.
// `ForEachMetadataField<BasicMetadata>` would visit each of its fields twice.
template <>
struct MetadataClass<BasicMetadata> {
    static constexpr std::tuple Fields{
        MetadataField{"Id", &BasicMetadata::Id},
        MetadataField{"Name", &BasicMetadata::Name},
        MetadataField{"Description", &BasicMetadata::Description},
    };
};

template <>
struct MetadataClass<TileMetadata> {
    using Item = TileInfo;
    // A key of the configuration, not the C++ name, so it must stay as it is when the type is
    // renamed or moved.
    static constexpr auto FullName = "com.kavrel.merovan.Workmodes.ARTile.TileMetadata";
    // Lists only the class's own fields. An inherited one added here would be visited twice.
    static constexpr std::tuple Fields{
        MetadataField{"TileSize", &TileMetadata::TileSize},
        MetadataField{"Color", &TileMetadata::Color},
        MetadataField{"Destination", &TileMetadata::Destination},
        MetadataField{"Material", &TileMetadata::Material},
        MetadataField{"Style", &TileMetadata::Style},
        MetadataField{"Surface", &TileMetadata::Surface},
        MetadataField{"TileType", &TileMetadata::TileType},
        MetadataField{"UsageArea", &TileMetadata::UsageArea},
        MetadataField{"UserFriendlySize", &TileMetadata::UserFriendlySize},
        MetadataField{"BrandName", &TileMetadata::BrandName},
        MetadataField{"Series", &TileMetadata::Series},
    };
};

template <>
struct MetadataClass<GroutMetadata> {
    using Item = GroutInfo;
    static constexpr auto FullName = "com.kavrel.merovan.Workmodes.ARTile.GroutMetadata";
    // Empty but needed for the join in `ForEachMetadataField`, which then yields just the three
    // basic fields.
    static constexpr std::tuple<> Fields{};
};

template <>
struct MetadataClass<GeometryMetadata> {
    using Item = GeometryInfo;
    static constexpr auto FullName = "com.kavrel.merovan.Workmodes.ARPlace.GeometryMetadata";
    // Beside texts, a visitor meets a `QByteArray` in `BrandId` and integers in `TypeId` and
    // `CategoryType`.
    static constexpr std::tuple Fields{
        MetadataField{"BrandId", &GeometryMetadata::BrandId},
        MetadataField{"Brand", &GeometryMetadata::Brand},
        MetadataField{"SeriesId", &GeometryMetadata::SeriesId},
        MetadataField{"Series", &GeometryMetadata::Series},
        MetadataField{"Subcategory", &GeometryMetadata::Subcategory},
        MetadataField{"OrderNumber", &GeometryMetadata::OrderNumber},
        MetadataField{"TypeDescription", &GeometryMetadata::TypeDescription},
        MetadataField{"Price", &GeometryMetadata::Price},
        MetadataField{"TypeId", &GeometryMetadata::TypeId},
        MetadataField{"CategoryType", &GeometryMetadata::CategoryType},
    };
};

// The plan data, such as `GeometryPath`, belongs to the item and not to its metadata, so no name
// here leads to it.
template <>
struct MetadataClass<ARProjectMetadata> {
    using Item = ARProjectInfo;
    static constexpr auto FullName = "com.kavrel.merovan.Workmodes.ARPlan.ARProjectMetadata";
    static constexpr std::tuple<> Fields{};
};

/// Calls `visit(name, memberPointer)` for every field of `Metadata`, the inherited ones first.
template <class Metadata, class Visit>
void ForEachMetadataField(Visit visit) {
    // The comma fold calls `visit` in the order of the joined tuple.
    std::apply([&](const auto&... fields) { (visit(fields.Name, fields.Pointer), ...); },
               std::tuple_cat(MetadataClass<BasicMetadata>::Fields, MetadataClass<Metadata>::Fields));
}

}  // namespace kavrel
