#pragma once

#include <optional>

#include <QString>

#include <glm/vec3.hpp>

#include "catalogue/items/ItemInfoBase.h"

namespace kavrel {

/// A text that the catalogue does not give is missing, which is not the same as empty: no filter offers it.
struct TileMetadata : BasicMetadata {
    /// Width, height and thickness, in millimetres.
    glm::vec3 TileSize{};
    std::optional<QString> Color;
    std::optional<QString> Destination;
    std::optional<QString> Material;
    std::optional<QString> Style;
    std::optional<QString> Surface;
    std::optional<QString> TileType;
    std::optional<QString> UsageArea;
    QString BrandName;
    std::optional<QString> Series;

    /// "600x300" or "7.5x15", in every locale.
    QString UserFriendlySize() const;
};

class TileInfo final : public ItemInfoBase {
public:
    TileInfo(QString itemQrCodeSource, TileMetadata metadata, QString previewUrl);

    const TileMetadata& Metadata() const override { return _metadata; }
    QString TextLine2() const override { return _metadata.BrandName; }
    /// The name, the width and the height: "ab-12 600 300".
    QString SearchString() const override;

private:
    TileMetadata _metadata;
};

}  // namespace kavrel
