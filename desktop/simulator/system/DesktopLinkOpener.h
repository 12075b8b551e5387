#pragma once

#include <QDesktopServices>

#include "platform/Log.h"
#include "platform/device/ILinkOpener.h"

namespace kavrel::simulator {

/// Logs each link, and shows it in the desktop's browser unless `LogOnly` is set.
class DesktopLinkOpener : public ILinkOpener {
public:
    bool LogOnly = false;

private:
    void OpenWebPage(const QUrl& url) override {
        Log::Info("Opening link: " + url.toString());
        if (!LogOnly) QDesktopServices::openUrl(url);
    }
};

}  // namespace kavrel::simulator
