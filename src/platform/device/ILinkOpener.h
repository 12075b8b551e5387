#pragma once

#include <QString>
#include <QUrl>

namespace kavrel {

/// Opens web pages in the system's browser.
class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;

    /// A link without a scheme is read as https. Anything but http and https is logged and not opened.
    void Open(const QString& link);

protected:
    virtual void OpenWebPage(const QUrl& url) = 0;
};

}  // namespace kavrel
