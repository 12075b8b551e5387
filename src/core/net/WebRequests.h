#pragma once

#include <QByteArray>
#include <QString>

#include "core/net/NetworkException.h"
#include "platform/Task.h"
#include "platform/http/IHttpClient.h"

namespace kavrel {

/// What to throw for a request that did not succeed.
NetworkException CreateException(const HttpResponse& response);

/// Sends `request` and gives the body of the reply. Throws `NetworkException` unless it succeeds.
Task<QByteArray> Fetch(IHttpClient& http, HttpRequest request);

}  // namespace kavrel
