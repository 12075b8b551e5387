#pragma once

#include "core/events/IEventHub.h"
#include "engine/Engine.h"
#include "platform/Localization.h"
#include "platform/device/ILinkOpener.h"
#include "platform/device/IShareSheet.h"
#include "platform/http/IHttpClient.h"

namespace kavrel {

/// The app-wide services that the catalogue's screens use.
struct CatalogueContext {
    kavrel::Engine& Engine;
    IEventHub& Hub;
    IHttpClient& Http;
    kavrel::Localization& Localization;
    IShareSheet& ShareSheet;
    ILinkOpener& LinkOpener;
};

}  // namespace kavrel
