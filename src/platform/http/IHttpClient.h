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

/// What a reply carries. Each kind has a most size, `MostReplyBytes`.
enum class ReplyKind {
    Small,    ///< a JSON document, a record, a hash, a pin
    List,     ///< a catalogue list, the list of shared projects
    Picture,  ///< a preview, a project's plan image
    Texture,  ///< a tile's or an object's texture
    Scene,    ///< a project's scene, an object's geometry
};

/// The most bytes of a body of that kind, once unpacked: several times the largest real reply of the kind, so that
/// only a broken or hostile server meets it. A larger body is refused as soon as that is known, before it is all here.
constexpr qint64 MostReplyBytes(ReplyKind kind) {
    constexpr qint64 MiB = 1 << 20;
    switch (kind) {
        case ReplyKind::Small:
            return 16 * MiB;
        case ReplyKind::List:
            return 64 * MiB;
        case ReplyKind::Picture:
            return 32 * MiB;
        case ReplyKind::Texture:
            return 128 * MiB;
        case ReplyKind::Scene:
            return 256 * MiB;
    }
    return 0;
}

/// The time-out of a request that names none, or one of zero or less: no request waits for ever.
constexpr Seconds DefaultRequestTimeout{30};

/// A GET, or with `Form` a multipart POST.
struct HttpRequest {
    QString Url;
    ReplyKind Kind = ReplyKind::Small;
    /// Limit for the whole request, on the app's clock; without one, `DefaultRequestTimeout`.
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
        DataProcessingError,  ///< a reply that was cut off, larger than its most, or could not be unpacked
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
