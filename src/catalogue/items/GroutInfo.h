/*
 * Defines grouts as catalogue items whose cell texts, search key and comparison all come from the
 * base class.
 */
#pragma once

#include <utility>

#include "catalogue/items/ItemInfoBase.h"

namespace kavrel {

// Empty, but a type of its own, so that `MetadataClass` can be specialised for it.
struct GroutMetadata : BasicMetadata {};

class GroutInfo final : public ItemInfoBase {
public:
    GroutInfo(QString qrCodeSource, GroutMetadata metadata, QString previewUrl)
        : ItemInfoBase(std::move(qrCodeSource), std::move(previewUrl)), _metadata(std::move(metadata)) {}

    const GroutMetadata& Metadata() const override { return _metadata; }

private:
    GroutMetadata _metadata;
};

}  // namespace kavrel
