#pragma once

#include <functional>

#include <QByteArray>

#include "platform/Clock.h"
#include "platform/http/IHttpClient.h"

namespace kavrel::ARPlan {

/// `Fetch` that tells `report` how far it is, 0 to 1: as it starts, and at the end of every frame until it is done.
Task<QByteArray> FetchWithProgress(IHttpClient& http, Clock& clock, HttpRequest request,
                                   std::function<void(float)> report);

}  // namespace kavrel::ARPlan
