#pragma once

#include <QUrl>

namespace kavrel {

/// Whether `url` is http or https, with a host: the only kind that the app requests or opens.
inline bool IsWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

}  // namespace kavrel
