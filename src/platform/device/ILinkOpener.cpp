#include "platform/device/ILinkOpener.h"

#include <QRegularExpression>

#include "platform/Log.h"

namespace kavrel {

void ILinkOpener::Open(const QString& link) {
    // "host:8080/page" has a port, not a scheme.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d+(/|$))");
    const QString trimmed = link.trimmed();
    const QUrl url(scheme.match(trimmed).hasMatch() ? trimmed : "https://" + trimmed);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https")) {
        Log::Error("Not opening a link that is no web address: " + link);
        return;
    }
    OpenWebPage(url);
}

}  // namespace kavrel
