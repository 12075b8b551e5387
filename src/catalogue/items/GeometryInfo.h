#pragma once

#include <cstdint>
#include <utility>

#include <QByteArray>
#include <QString>

#include "catalogue/items/ItemInfoBase.h"

namespace kavrel {

struct GeometryMetadata : BasicMetadata {
    /// The manufacturer id, as the catalogue service sent it. Together with `Id` it names the object's records there.
    QByteArray BrandId;
    QString Brand;
    QString SeriesId;
    QString Series;
    QString Subcategory;
    QString OrderNumber;
    QString TypeDescription;
    QString Price;
    std::uint32_t TypeId = 0;
    std::int32_t CategoryType = 0;
};

/// A sanitary object: a basin, a toilet, a bath.
class GeometryInfo final : public ItemInfoBase {
public:
    GeometryInfo(QString itemQrCodeSource, GeometryMetadata metadata, QString previewUrl)
        : ItemInfoBase(std::move(itemQrCodeSource), std::move(previewUrl)), _metadata(std::move(metadata)) {}

    const GeometryMetadata& Metadata() const override { return _metadata; }

    using ItemInfoBase::Equals;
    /// Every manufacturer numbers its own objects, so the id alone does not tell two of them apart.
    bool Equals(const GeometryInfo& other) const {
        return ItemInfoBase::Equals(other) && _metadata.BrandId == other._metadata.BrandId;
    }

private:
    GeometryMetadata _metadata;
};

}  // namespace kavrel
