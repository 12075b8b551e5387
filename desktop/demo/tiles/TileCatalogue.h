#pragma once

#include <span>
#include <vector>

#include <QString>

#include "demo/Text.h"
#include "demo/tiles/Looks.h"

/// The tiles and grouts of the vendors "Alvenna" and "Norvik". Lengths are millimetres. Nothing here ever changes, so
/// any thread may read it.
namespace kavrel::demo {

inline constexpr float JointWidth = 4;

enum class Sheen { Matt, Satin, Glossy };

struct Colorway {
    Text Name;
    Text Family;  ///< the plain colour word that filters go by
    Palette Colors;
};

/// Every colourway comes in every size.
struct TileSeries {
    int Id;
    QString Vendor;
    QString Name;
    demo::Look Look;
    Sheen Finish;
    Text Style;
    Text Material;
    Text Type;
    Text UsageArea;
    Text Destination;
    float Thickness;
    int EurosPerSquareMetre;
    std::vector<Vec2> Sizes;
    std::vector<Colorway> Colorways;
};

struct Tile {
    int Id;
    const TileSeries* Series;
    const Colorway* Color;
    Vec2 Size;

    QString OrderNumber() const;
    Text Name() const;
};

struct Grout {
    int Id;
    QString Vendor;
    QString Series;
    Text Name;
    Vec3 Color;

    QString OrderNumber() const;
};

std::span<const Tile> Tiles();
std::span<const Grout> Grouts();

/// Null for an id that does not exist.
const Tile* FindTile(const QString& id);
const Grout* FindGrout(const QString& id);

/// 0 for a vendor that does not exist.
int BrandId(const QString& vendor);

}  // namespace kavrel::demo
