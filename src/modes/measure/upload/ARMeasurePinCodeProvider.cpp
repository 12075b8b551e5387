#include "modes/measure/upload/ARMeasurePinCodeProvider.h"

#include <utility>

#include "core/net/NetworkException.h"

namespace kavrel::ARMeasure {

Task<QString> ARMeasurePinCodeProvider::UploadDocument(QByteArray envelope) const {
    // A room is a few kilobytes: it needs no more time than any other small request.
    HttpRequest request{.Url = _settings.OnlinePlatformUrl + POST_URL, .Timeout = Seconds(_settings.WebRequestTimeout)};
    request.Form.push_back({"measurementData", "measurementData.dat", "application/octet-stream", std::move(envelope)});
    const HttpResponse response = co_await _http.Send(std::move(request));
    if (response.Succeeded()) co_return QString::fromUtf8(response.Body);

    using Reason = NetworkException::FailureReason;
    const bool refused = response.Result == HttpResponse::Outcome::ProtocolError;
    throw NetworkException(refused ? Reason::ServerError : Reason::Unknown, "Failed to upload AR Measure room");
}

}  // namespace kavrel::ARMeasure
