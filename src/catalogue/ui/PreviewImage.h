#pragma once

#include <QImage>

#include "platform/Task.h"
#include "platform/http/IHttpClient.h"

namespace kavrel {

/// How long a preview may take, in the grid and on the share screen alike.
constexpr Seconds PreviewTimeout(10);

/// Downloads and decodes an item's preview. Null when either fails, which is logged.
Task<QImage> DownloadPreviewImage(IHttpClient& http, HttpRequest request);

}  // namespace kavrel
