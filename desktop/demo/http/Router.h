#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QRegularExpression>
#include <QStringList>

#include "demo/http/Messages.h"
#include "platform/Json.h"

namespace kavrel::demo {

/// Hands a request to the first route whose pattern matches its whole path. Add every route before serving;
/// from then on any thread may call `Answer`, so handlers must be safe on any thread.
class Router {
public:
    /// Gets what the pattern's groups captured.
    using Handler = std::function<Reply(const Request&, const QStringList& captures)>;

    void Get(const QString& pattern, Handler handler);
    void Post(const QString& pattern, Handler handler);

    /// Status 404 when no route matches.
    Reply Answer(const Request& request) const;

private:
    struct Route {
        QString Method;
        QRegularExpression Pattern;
        Handler Handle;
    };

    std::vector<Route> _routes;
};

/// The body, or status 404 when there is none.
Reply ReplyIfFound(const QByteArray& contentType, const std::optional<QByteArray>& body);
Reply JsonReply(const Json& document);

}  // namespace kavrel::demo
