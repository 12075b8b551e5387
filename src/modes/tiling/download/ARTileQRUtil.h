#pragma once

#include <optional>

#include <QString>

#include "core/qr/IQRUtil.h"
#include "core/settings/GeneralSettings.h"
#include "platform/Errors.h"

namespace kavrel::ARTile {

/// Recognises the QR codes and links of tiles.
class ARTileQRUtil final : public IQRUtil {
public:
    explicit ARTileQRUtil(const GeneralSettings& settings) : _settings(settings) {}

    bool IsValidQrCode(const QString& qrCodeContent) const override {
        return qrCodeContent.contains(_settings.ARTileQRCodePrefix);
    }

    /// Always throws: only the online platform knows what a tile's code stands for.
    std::optional<QString> GetProjectId(const QString& /*qrCodeContent*/) const override {
        throw NotImplementedError("The code of a tile names no project.");
    }

private:
    const GeneralSettings& _settings;
};

}  // namespace kavrel::ARTile
