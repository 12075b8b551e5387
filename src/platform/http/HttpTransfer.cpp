#include "platform/http/HttpTransfer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/Log.h"
#include "platform/http/WebAddress.h"

namespace kavrel {
namespace {

constexpr int MostRedirects = 20;

bool IsSameOrigin(const QUrl& a, const QUrl& b) {
    const int defaultPort = a.scheme() == "https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(defaultPort) == b.port(defaultPort);
}

bool IsCredential(const std::pair<QByteArray, QByteArray>& header) {
    const QByteArray name = header.first.toLower();
    return name == "authorization" || name == "cookie";
}

/// Depending on when it notices the closed connection, Qt may take a body that ends early for a whole one. The length
/// is that of the body as it came, packed or not.
bool IsCutOff(const QNetworkReply& reply, const QByteArray& body) {
    return body.size() < reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
}

/// What a gzip or deflate body unpacks to, or none when it does not unpack whole. Qt would unpack it itself, but
/// then take one that ends early for a whole one. Like Qt, it refuses a large body that grows suspiciously much.
std::optional<QByteArray> Unpack(const QByteArray& packed) {
    constexpr qsizetype SuspiciousSize = 10 * 1024 * 1024;
    constexpr qsizetype SuspiciousRatio = 40;
    constexpr int AnyHeader = MAX_WBITS + 32;  // a gzip or a zlib one

    if (packed.isEmpty()) return packed;
    z_stream stream{};
    if (inflateInit2(&stream, AnyHeader) != Z_OK) return std::nullopt;
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<const Bytef*>(packed.constData());
    stream.avail_in = static_cast<uInt>(packed.size());

    QByteArray unpacked;
    std::array<char, 64 * 1024> chunk{};
    int status = Z_OK;
    while (status != Z_STREAM_END || stream.avail_in > 0) {
        // Another member follows.
        if (status == Z_STREAM_END && inflateReset(&stream) != Z_OK) return std::nullopt;
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        // Also an error when the data ends before the stream does.
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) return std::nullopt;
        unpacked.append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
        if (unpacked.size() > SuspiciousSize && unpacked.size() > SuspiciousRatio * packed.size()) return std::nullopt;
    }
    return unpacked;
}

/// Unpacks the body in place. False when it is packed in another way, or does not unpack.
bool Decode(const QNetworkReply& reply, QByteArray& body) {
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    if (encoding.isEmpty() || encoding == "identity") return true;
    if (encoding != "gzip" && encoding != "x-gzip" && encoding != "deflate") return false;
    std::optional<QByteArray> unpacked = Unpack(body);
    if (!unpacked) return false;
    body = std::move(*unpacked);
    return true;
}

QNetworkReply* Post(QNetworkAccessManager& network, const QNetworkRequest& request,
                    const std::vector<HttpFormFile>& files) {
    auto* form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const HttpFormFile& file : files) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition",
                          QString(R"(form-data; name="%1"; filename="%2")").arg(file.Name, file.FileName).toUtf8());
        part.setRawHeader("Content-Type", file.ContentType.isEmpty() ? "application/octet-stream" : file.ContentType);
        part.setBody(file.Data);
        form->append(part);
    }
    QNetworkReply* reply = network.post(request, form);
    form->setParent(reply);
    return reply;
}

}  // namespace

HttpTransfer::HttpTransfer(QNetworkAccessManager& network, HttpRequest request)
    : _network(network), _request(std::move(request)), _url(_request.Url) {}

void HttpTransfer::Start() {
    if (!IsWebAddress(_url)) return FailSoon("Not an http or https address.");

    QNetworkRequest request(_url);
    // Qt's own redirects would pass every header on, to whichever host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Asked for here, Qt leaves the unpacking to `Decode`.
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    for (const auto& [name, value] : _request.Headers) request.setRawHeader(name, value);

    _reply = _request.Form.empty() ? _network.get(request) : Post(_network, request, _request.Form);
    connect(_reply, &QNetworkReply::downloadProgress, this, &HttpTransfer::OnProgress);
    connect(_reply, &QNetworkReply::finished, this, &HttpTransfer::OnReplyFinished);
}

void HttpTransfer::Fail(const QString& reason) {
    Finish(HttpResponse{.Result = HttpResponse::Outcome::ConnectionError, .Url = _request.Url, .ErrorText = reason});
}

void HttpTransfer::FailSoon(const QString& reason) {
    QMetaObject::invokeMethod(this, [this, reason] { Fail(reason); }, Qt::QueuedConnection);
}

void HttpTransfer::OnProgress(qint64 received, qint64 total) const {
    if (!_request.OnProgress || total <= 0 || StatusCode() >= 300) return;
    Log::Guarded(
        [&] { _request.OnProgress(std::min(1.0F, static_cast<float>(received) / static_cast<float>(total))); });
}

void HttpTransfer::OnReplyFinished() {
    const int status = StatusCode();
    const QUrl target = _reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty()) return Follow(_url.resolved(target), status);
    if (status == 0) return Fail(_reply->errorString());

    HttpResponse response{HttpResponse::Outcome::Success, status, _request.Url, _reply->readAll()};
    if (status >= 300) {
        response.Result = HttpResponse::Outcome::ProtocolError;
        const QString reason = _reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        response.ErrorText = QString("HTTP %1 %2").arg(QString::number(status), reason);
    } else if (_reply->error() != QNetworkReply::NoError) {
        response.Result = HttpResponse::Outcome::DataProcessingError;
        response.ErrorText = _reply->errorString();
    } else if (IsCutOff(*_reply, response.Body)) {
        response.Result = HttpResponse::Outcome::DataProcessingError;
        response.ErrorText = "The reply was cut off.";
    } else if (!Decode(*_reply, response.Body)) {
        response.Result = HttpResponse::Outcome::DataProcessingError;
        response.ErrorText = "The reply could not be unpacked.";
    }
    Finish(std::move(response));
}

void HttpTransfer::Follow(const QUrl& target, int status) {
    if (++_redirects > MostRedirects) return Fail("Too many redirects.");
    if (!IsSameOrigin(_url, target)) std::erase_if(_request.Headers, IsCredential);
    if (status != 307 && status != 308) _request.Form.clear();
    DropReply();
    _url = target;
    Start();
}

int HttpTransfer::StatusCode() const {
    return _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void HttpTransfer::DropReply() {
    QNetworkReply* reply = std::exchange(_reply, nullptr);
    if (!reply) return;
    reply->disconnect(this);
    if (!reply->isFinished()) reply->abort();
    reply->deleteLater();
}

void HttpTransfer::Finish(std::optional<HttpResponse> response) {
    DropReply();
    _response = std::move(response);
    _waiter.resume();
}

}  // namespace kavrel
