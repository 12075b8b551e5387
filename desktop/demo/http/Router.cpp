/*
 * Keeps a list of routes and answers a request with the first that fits, in the order they were
 * added.
 */
#include "demo/http/Router.h"

#include <utility>

namespace kavrel::demo {

void Router::Get(const QString& pattern, Handler handler) {
    _routes.push_back({"GET", QRegularExpression(QRegularExpression::anchoredPattern(pattern)), std::move(handler)});
}

void Router::Post(const QString& pattern, Handler handler) {
    _routes.push_back({"POST", QRegularExpression(QRegularExpression::anchoredPattern(pattern)), std::move(handler)});
}

// A path that matches under another method also ends in 404. The first captured text is the whole
// match and is dropped: "/page/(.*)" on "/page/7" hands over just "7".
Reply Router::Answer(const Request& request) const {
    for (const Route& route : _routes) {
        if (route.Method != request.Method) continue;
        const QRegularExpressionMatch match = route.Pattern.match(request.Path);
        if (match.hasMatch()) return route.Handle(request, match.capturedTexts().mid(1));
    }
    return Reply::NotFound();
}

// A body that is present but empty still counts as found.
Reply ReplyIfFound(const QByteArray& contentType, const std::optional<QByteArray>& body) {
    return body ? Reply::Ok(contentType, *body) : Reply::NotFound();
}

Reply JsonReply(const Json& document) {
    return Reply::Ok("application/json", QByteArray::fromStdString(document.dump()));
}

}  // namespace kavrel::demo
