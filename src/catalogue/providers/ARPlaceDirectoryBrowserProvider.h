#pragma once

#include <QString>
#include <QStringList>

#include "catalogue/providers/RemoteDirectoryBrowserProvider.h"
#include "core/settings/SettingsRecord.h"
#include "protocol/helpers/ImageEncryption.h"

namespace kavrel {

/// Lists sanitary objects by their price texts, in descending text order. They have links but cannot be shared.
class ARPlaceDirectoryBrowserProvider final : public RemoteDirectoryBrowserProvider {
public:
    struct Settings {
        QString BackendUrl = DefaultCatalogueUrl;
        QStringList AllowedVendors;
        int PreviewSideSize = 128;  ///< pixels
        /// Unscrambles the objects' textures, which come from `BackendUrl` like their records.
        ImageEncryption::Key TextureKey{};

        KAVREL_SETTINGS_RECORD(
            "com.kavrel.merovan.Services.ItemDirectoryBrowser.ARPlaceDirectoryBrowserProvider+Settings", BackendUrl,
            AllowedVendors, PreviewSideSize, TextureKey)
    };

    ARPlaceDirectoryBrowserProvider(IHttpClient& http, const Localization& localization, const GeneralSettings& general,
                                    const Settings& settings);

    Task<ItemList> GetItems() override;
    Task<ShareContent> GetShareObject(ItemPtr item, Progress progress) override;
    QString GetItemUrl(const ItemInfoBase& item) const override;
};

}  // namespace kavrel
