/*
 * Picks a scene by searching the text for the configured prefixes, case-sensitively.
 */
#include "core/qr/QRCodeSceneResolver.h"

#include <algorithm>

#include "core/SceneNames.h"

namespace kavrel {

QString QRCodeSceneResolver::ResolveScene(const QString& qrCode) const {
    const auto marksCode = [&](const QString& prefix) { return qrCode.contains(prefix); };
    // Tiling is tested first, so a text that contains both a tile and a plan prefix opens Tiling.
    if (marksCode(_settings.ARTileQRCodePrefix)) return SceneNames::Tiling;
    if (marksCode(_settings.ARPlanQRCodePrefix) ||
        std::ranges::any_of(_settings.LegacyARPlanQRCodePrefixes, marksCode)) {
        return SceneNames::Plan;
    }
    return {};
}

}  // namespace kavrel
