#pragma once

#include <span>

#include <SaniProtocol.pb.h>

#include "demo/Text.h"
#include "demo/modelling/Model.h"

namespace kavrel::demo {

enum class ProductId {
    None = 0,
    WallBasin = 1001,
    FloorToilet,
    WallToilet,
    Bidet,
    Bath,
    LeverTap,
    Vanity = 2001,
    RoundMirror,
    Shower,
    TallCabinet,
    TowelRadiator,
    SwanNeckTap,
    MirrorCabinet,
};

/// A sanitary object as its vendor sells it.
struct Product {
    ProductId Id;
    QString Vendor;
    QString Series;
    Text Name;
    Text Description;
    Text Type;
    Text Subcategory;
    const char* Price;
    Model (*Build)();
    webprotocol::SaniMetadata::MountingType Mounting;
    /// For a hung object, the height above the floor that a fitter measures to: a rim, or a mirror's centre.
    float MountingHeight = 0;
    /// The same vendor's tap that comes with it, and where that stands.
    ProductId Tap = ProductId::None;
    Vec3 TapHole{};

    /// The object with its tap.
    Model Assemble() const;
};

std::span<const Product> Products();
const Product& ProductOf(ProductId id);

}  // namespace kavrel::demo
