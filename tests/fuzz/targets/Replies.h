#pragma once

#include <QByteArrayList>
#include <QStringList>

#include "platform/http/IHttpClient.h"

namespace kavrel::test::fuzz {

/// Several documents in one input, with a line "----" between them.
QByteArrayList Pieces(const QByteArray& input);

/// Ends the process unless `url` leads to `base` or below it.
void RequireUnder(const QString& base, const QString& url);

/// A server that answers whatever is asked with the next of an input's pieces, and after the last with 404.
class Replies final : public IHttpClient {
public:
    explicit Replies(const QByteArray& input) : _pieces(Pieces(input)) {}

    Task<HttpResponse> Send(HttpRequest request) override;

    QStringList RequestedUrls;

private:
    QByteArrayList _pieces;
};

}  // namespace kavrel::test::fuzz
