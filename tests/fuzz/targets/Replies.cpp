/*
 * Splits an input into pieces and hands them out as HTTP replies, noting each address so that
 * RequireUnder can judge it afterwards.
 */
#include "fuzz/targets/Replies.h"

#include <QUrl>

#include "fuzz/targets/Targets.h"

namespace kavrel::test::fuzz {

QByteArrayList Pieces(const QByteArray& input) {
    constexpr QByteArrayView Divider = "\n----\n";
    QByteArrayList pieces;
    qsizetype start = 0;
    for (qsizetype end = 0; (end = input.indexOf(Divider, start)) >= 0; start = end + Divider.size()) {
        pieces << input.sliced(start, end - start);
    }
    // The rest is always added, so an empty input gives one empty piece.
    return pieces << input.sliced(start);
}

void RequireUnder(const QString& base, const QString& url) {
    const QUrl resolved = QUrl(url).adjusted(QUrl::NormalizePathSegments);
    Require(resolved.toString().startsWith(base) && !resolved.hasFragment(), "outside text does not steer a request");
}

Task<HttpResponse> Replies::Send(HttpRequest request) {
    using enum HttpResponse::Outcome;
    RequestedUrls << request.Url;
    if (_pieces.isEmpty()) co_return HttpResponse{ProtocolError, 404, request.Url};
    co_return HttpResponse{Success, 200, request.Url, _pieces.takeFirst()};
}

}  // namespace kavrel::test::fuzz
