/*
 * Searches a session's presentation for the object that stands for a surface and reads the tile
 * and grout ids from it. It only reads its arguments and keeps no state, and a session that does
 * not fit gives no result, not an error.
 */
#include "modes/tiling/download/SessionServiceIntegrationHelper.h"

#include <algorithm>

namespace kavrel::ARTile::SessionServiceIntegrationHelper {
namespace {

/// `name` and `value` are in lower case; the document's may be in any.
bool HasProperty(const session::PresentationObject& object, const QString& name, const QString& value) {
    // The order of the tests matters: the name is checked for presence before it is read, and the
    // value for being a string.
    return std::ranges::any_of(object.CustomProperties, [&](const session::CustomProperty& property) {
        return property.Name && property.Name->toLower() == name && property.Value.is_string() &&
               property.Value.get<QString>().toLower() == value;
    });
}

}  // namespace

QString ResolvePlanarSurfaceType(const TiledSurfaceBase& /*surface*/) {
    return "floor";
}

std::optional<KvConnectSurfaceData> TryGetApplicableDataFromSession(const session::Session& session,
                                                                    const TiledSurfaceBase& surface) {
    if (!session.HasFeature(session::SessionFeatures::Presentation) || !session.Presentation) return std::nullopt;

    const QString type = ResolvePlanarSurfaceType(surface);
    const auto& objects = session.Presentation->Objects;
    const auto match = std::ranges::find_if(objects, [&](const session::PresentationObject& object) {
        // Both properties must match, so type "Floor" with name "FLOOR" is accepted, while type
        // "floor" with name "Kitchen" is not.
        return HasProperty(object, "type", type) && HasProperty(object, "name", type);
    });
    if (match == objects.end()) return std::nullopt;

    const auto tile = match->FirstItem<session::TileItem>();
    const auto grout = match->FirstItem<session::GroutItem>();
    if (!tile || !grout) return std::nullopt;
    return KvConnectSurfaceData{tile->ItemId.value_or(QString()), grout->ItemId.value_or(QString())};
}

}  // namespace kavrel::ARTile::SessionServiceIntegrationHelper
