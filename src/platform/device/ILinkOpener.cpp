/*
 * Trims a link, puts https before it where it names no scheme, and passes only web addresses on to
 * `OpenWebPage`.
 */
#include "platform/device/ILinkOpener.h"

#include <QRegularExpression>

#include "platform/Log.h"
#include "platform/http/WebAddress.h"

namespace kavrel {

void ILinkOpener::Open(const QString& link) {
    // "host:8080/page" has a port, not a scheme.
    static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]*:(?!\\d+(/|$))");
    const QString trimmed = link.trimmed();
    // "host:8080/page" gets https in front, while "mailto:x" keeps its scheme and is refused
    // below.
    const QUrl url(scheme.match(trimmed).hasMatch() ? trimmed : "https://" + trimmed);
    if (!IsWebAddress(url)) {
        Log::Error("Not opening a link that is no web address: " + link);
        return;
    }
    OpenWebPage(url);
}

}  // namespace kavrel
