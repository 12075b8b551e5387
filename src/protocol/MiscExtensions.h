#pragma once

#include <optional>

#include <QString>

#include "engine/Color.h"
#include "engine/SceneMath.h"

class ProtocolFloat3;
class ProtocolFloat4;
class ProtocolStringContainer;

/// From the web protocol's values to the app's. The protocol has millimetres with Z up, the scene metres with Y up;
/// this is the only place where the two meet.
namespace kavrel::MiscExtensions {

/// The text in `language` ("German"), else the English one. Throws `KeyNotFoundError` when there is neither.
QString ConvertToString(const ProtocolStringContainer& texts, const QString& language);
/// The text of the language that came first on the wire; none for an empty map.
std::optional<QString> FirstString(const ProtocolStringContainer& texts);

/// Channels of 0 to 255 become 0 to 1; they are not clamped.
Color ToColor(const ProtocolFloat4& color);
/// The same three numbers, unconverted.
Vec3 ToVector3(const ProtocolFloat3& vector);

/// For directions. A half turn, so triangles keep their winding.
inline Vec3 ConvertCoordinateSystem(Vec3 direction) {
    return {-direction.x, direction.z, direction.y};
}

/// For positions and sizes.
inline Vec3 ConvertCoordinateSystemWithScaling(Vec3 millimetres) {
    return ConvertCoordinateSystem(millimetres) / 1000.0F;
}

inline float ScaleValue(float millimetres) {
    return millimetres / 1000;
}

}  // namespace kavrel::MiscExtensions
