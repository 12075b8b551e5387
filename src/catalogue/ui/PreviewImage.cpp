/*
 * Fetches a picture and decodes it, turning an ordinary error into a null image so that callers
 * need no handler, while cancellation still reaches them as an exception.
 */
#include "catalogue/ui/PreviewImage.h"

#include "core/net/WebRequests.h"
#include "platform/Images.h"
#include "platform/Log.h"

namespace kavrel {

Task<QImage> DownloadPreviewImage(IHttpClient& http, HttpRequest request) {
    request.Kind = ReplyKind::Picture;
    try {
        co_return co_await Images::DecodeAsync(co_await Fetch(http, request));
    } catch (const OperationCancelled&) {
        throw;
    } catch (const Error&) {
        Log::Error("Unable to download preview from " + request.Url);
        co_return QImage();
    }
}

}  // namespace kavrel
