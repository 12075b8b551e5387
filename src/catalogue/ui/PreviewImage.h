#pragma once

#include <QImage>

#include "platform/Task.h"
#include "platform/http/IHttpClient.h"

namespace kavrel {

/// Downloads and decodes an item's preview. Null when either fails, which is logged.
Task<QImage> DownloadPreviewImage(IHttpClient& http, HttpRequest request);

}  // namespace kavrel
