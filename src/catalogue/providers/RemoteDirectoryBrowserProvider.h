#pragma once

#include <utility>

#include <QStringList>

#include "catalogue/providers/CatalogueClient.h"
#include "catalogue/providers/IItemDirectoryBrowserProvider.h"

namespace kavrel {

/// Base of the providers that list the allowed vendors' items from the catalogue service, one request after the
/// other. Any request that fails, fails the whole list.
class RemoteDirectoryBrowserProvider : public IItemDirectoryBrowserProvider {
public:
    bool UseItemCache() const final { return true; }

protected:
    /// `settings` is the provider's record. For `kind` and `owner`, see `CatalogueClient`.
    RemoteDirectoryBrowserProvider(IHttpClient& http, const Localization& localization, const GeneralSettings& general,
                                   const auto& settings, QString kind, QString owner)
        : _client(http, localization, general, settings, std::move(kind), std::move(owner)),
          _vendors(settings.AllowedVendors),
          _qrPrefix(general.ARTileQRCodePrefix) {}

    CatalogueClient _client;
    QStringList _vendors;
    QString _qrPrefix;
};

}  // namespace kavrel
