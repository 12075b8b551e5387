#pragma once

#include <utility>

#include <QByteArray>
#include <QString>

#include "catalogue/items/ItemInfoBase.h"
#include "core/settings/GeneralSettings.h"
#include "platform/Localization.h"
#include "platform/Task.h"
#include "platform/http/IHttpClient.h"

namespace kavrel {

inline const QString DefaultCatalogueUrl = QStringLiteral("https://catalogue.kavrel.example/ar/");

/// Downloads the document that a tab's items are made from. Any failure is a `NetworkException` without details.
Task<QByteArray> FetchItemList(IHttpClient& http, QString url, int timeoutSeconds);

/// Asks the catalogue service about one kind of item. A value that refers to app-wide services only, so a task can
/// take a copy along and outlive its provider.
class CatalogueClient {
public:
    /// Stands for all series of a vendor.
    static inline const QByteArray EverySeries = QByteArrayLiteral("-1");

    /// `kind` is the service's name for the items ("tiles"), `owner` the class that trace lines name.
    /// `settings` is a provider's record.
    CatalogueClient(IHttpClient& http, const Localization& localization, const GeneralSettings& general,
                    const auto& settings, QString kind, QString owner)
        : _http(&http),
          _timeoutSeconds(general.WebRequestTimeout),
          _backendUrl(settings.BackendUrl),
          _previewSideSize(QString::number(settings.PreviewSideSize)),
          _language(localization.CurrentLanguage()),
          _kind(std::move(kind)),
          _owner(std::move(owner)) {}

    const QString& Language() const { return _language; }

    QString SeriesUrl(const QString& vendor) const;
    /// `seriesId` as the service sent it.
    QString ObjectListUrl(const QString& vendor, const QByteArray& seriesId) const;
    QString PreviewUrl(const QString& vendor, const QString& objectId) const;

    /// Traces "Getting `what` from `url`", and downloads it.
    Task<QByteArray> Get(const QString& what, const QString& url) const;

private:
    IHttpClient* _http;
    int _timeoutSeconds;
    QString _backendUrl;
    QString _previewSideSize;
    QString _language;
    QString _kind;
    QString _owner;
};

/// Sorts on a worker, in the locale's collation.
Task<ItemList> SortedByName(ItemList items);

}  // namespace kavrel
