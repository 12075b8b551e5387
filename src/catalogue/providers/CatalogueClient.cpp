/*
 * Builds the catalogue service's URLs and fetches what they name. Vendor names and ids go into a
 * path as Base64, while kind, language and preview size go in as they are. The path is appended to
 * the backend URL directly, so that URL has to end in a slash.
 */
#include "catalogue/providers/CatalogueClient.h"

#include "catalogue/items/Collation.h"
#include "core/logging/KvLog.h"
#include "core/net/NetworkException.h"
#include "core/util/StringExtensions.h"

namespace kavrel {

using StringExtensions::ToBase64;

// Takes `url` by value because the coroutine keeps using it after the caller's string may be gone;
// `http` is only referred to and must outlive the task.
Task<QByteArray> FetchItemList(IHttpClient& http, QString url, int timeoutSeconds) {
    HttpResponse response =
        co_await http.Send({.Url = std::move(url), .Kind = ReplyKind::List, .Timeout = Seconds(timeoutSeconds)});
    if (!response.Succeeded()) throw NetworkException();
    co_return std::move(response.Body);
}

QString CatalogueClient::SeriesUrl(const QString& vendor) const {
    return _backendUrl + "series/" + _kind + '/' + ToBase64(vendor) + '/' + _language;
}

QString CatalogueClient::ObjectListUrl(const QString& vendor, const QByteArray& seriesId) const {
    return _backendUrl + "objectlist/" + _kind + '/' + ToBase64(vendor) + '/' + ToBase64(seriesId) + '/' + _language;
}

QString CatalogueClient::PreviewUrl(const QString& vendor, const QString& objectId) const {
    return _backendUrl + "preview/" + _kind + '/' + ToBase64(vendor) + '/' + ToBase64(objectId) + '/' +
           _previewSideSize;
}

Task<QByteArray> CatalogueClient::Get(const QString& what, const QString& url) const {
    KvLog::LogTrace(_owner, "GetItems", "Getting " + what + " from " + url);
    // Not a coroutine itself: the trace is written at the call, and the returned task holds its
    // own copy of `url` and nothing of this client.
    return FetchItemList(*_http, url, _timeoutSeconds);
}

Task<ItemList> SortedByName(ItemList items) {
    co_await RunOnWorker([&] { Collation::Sort(items, [](const ItemPtr& item) { return item->Metadata().Name; }); });
    co_return std::move(items);
}

}  // namespace kavrel
