#pragma once

#include <QString>

#include "core/cache/ICache.h"
#include "core/settings/GeneralSettings.h"
#include "core/settings/SettingsRecord.h"
#include "modes/tiling/providers/IItemInfoProvider.h"
#include "platform/http/IHttpClient.h"

namespace kavrel::ARTile {

/// Asks the online platform which tile a QR text stands for, and keeps the answer for good once it names one.
class TressolaItemInfoProvider final : public IItemInfoProvider {
public:
    struct Settings {
        /// Not read, like `CustomerInfoEndpoint`; both remain keys of the override file.
        QString DefaultVendorBindingId;
        /// {0} is the QR text.
        QString ItemInfoProviderEndpoint = "https://platform.kavrel.example/quentar/GetBasketObjectInfo?id={0}";
        QString CustomerInfoEndpoint = "https://platform.kavrel.example/quentar/GetCustomerInfoByQR?qrCode={0}";

        KAVREL_SETTINGS_RECORD("com.kavrel.merovan.Services.Providers.Tiling.TressolaItemInfoProvider+Settings",
                               DefaultVendorBindingId, ItemInfoProviderEndpoint, CustomerInfoEndpoint)
    };

    TressolaItemInfoProvider(const GeneralSettings& general, const Settings& settings, ICache& cache, IHttpClient& http)
        : _general(general), _settings(settings), _cache(cache), _http(http) {}

    /// Always a `TileInfo`. An item that is not available is a `NetworkException`.
    Task<ItemPtr> GetItemInfo(QString qrCodeData) override;

private:
    const GeneralSettings& _general;
    const Settings& _settings;
    ICache& _cache;
    IHttpClient& _http;
};

}  // namespace kavrel::ARTile
