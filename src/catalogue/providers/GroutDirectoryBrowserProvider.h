#pragma once

#include <QString>
#include <QStringList>

#include "catalogue/providers/RemoteDirectoryBrowserProvider.h"
#include "core/settings/SettingsRecord.h"

namespace kavrel {

/// Lists the grouts of every series by order number. They have no links and cannot be shared.
class GroutDirectoryBrowserProvider final : public RemoteDirectoryBrowserProvider {
public:
    struct Settings {
        QString BackendUrl = DefaultCatalogueUrl;
        QStringList AllowedVendors;
        int PreviewSideSize = 128;  ///< pixels

        KAVREL_SETTINGS_RECORD(
            "com.kavrel.merovan.Services.ItemDirectoryBrowser.GroutDirectoryBrowserProvider+Settings", BackendUrl,
            AllowedVendors, PreviewSideSize)
    };

    GroutDirectoryBrowserProvider(IHttpClient& http, const Localization& localization, const GeneralSettings& general,
                                  const Settings& settings);

    Task<ItemList> GetItems() override;
    Task<ShareContent> GetShareObject(ItemPtr item, Progress progress) override;
    QString GetItemUrl(const ItemInfoBase& item) const override;
};

}  // namespace kavrel
