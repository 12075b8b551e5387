#pragma once

#include <QString>

#include "core/settings/GeneralSettings.h"

namespace kavrel {

/// Tells from the text of a QR code or a link which work mode handles it.
class QRCodeSceneResolver {
public:
    explicit QRCodeSceneResolver(const GeneralSettings& settings) : _settings(settings) {}

    /// The name of that mode's scene, or an empty text when there is none.
    QString ResolveScene(const QString& qrCode) const;

private:
    const GeneralSettings& _settings;
};

}  // namespace kavrel
