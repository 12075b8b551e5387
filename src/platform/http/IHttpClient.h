#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

#include "platform/Clock.h"
#include "platform/Task.h"

namespace kavrel {

/// One file of a multipart form.
struct HttpFormFile {
    QString Name;
    QString FileName;
    QByteArray ContentType;
    QByteArray Data;
};

/// A GET, or with `Form` a multipart POST.
struct HttpRequest {
    QString Url;
    /// Limit for the whole request; none waits for ever.
    std::optional<Seconds> Timeout;
    std::vector<std::pair<QByteArray, QByteArray>> Headers;
    std::vector<HttpFormFile> Form;
    /// Told the share of the reply that has arrived, 0 to 1. It may be called after the caller's scene has closed.
    std::function<void(float)> OnProgress;
};

struct HttpResponse {
    enum class Outcome {
        Success,
        ConnectionError,      ///< no reply: refused, unreachable, timed out, or not a web address
        ProtocolError,        ///< a reply with an error status
        DataProcessingError,  ///< a reply that was cut off or could not be unpacked
    };

    Outcome Result = Outcome::ConnectionError;
    int StatusCode = 0;
    QString Url;  ///< as requested
    QByteArray Body;
    QString ErrorText;

    bool Succeeded() const { return Result == Outcome::Success; }
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Never throws for a request that fails: the response says how it ended.
    virtual Task<HttpResponse> Send(HttpRequest request) = 0;
};

}  // namespace kavrel
