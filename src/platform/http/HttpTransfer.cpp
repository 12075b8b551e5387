#include "platform/http/HttpTransfer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QElapsedTimer>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "platform/Log.h"
#include "platform/http/ReplyBody.h"
#include "platform/http/WebAddress.h"

namespace kavrel {
namespace {

constexpr int MostRedirects = 20;
// What Qt holds of a reply that has not been read yet, and what is read or unpacked of it at a time.
constexpr qint64 ReadBufferSize = 1024 * 1024;
constexpr qint64 StepSize = 256 * 1024;
// How long one turn of the event loop reads and unpacks, so that no frame waits long for a large reply: unpacking
// runs of one byte, as a bomb has them, goes at only a few hundred megabytes a second.
constexpr qint64 TurnMilliseconds = 4;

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
bool IsCutOff(const QNetworkReply& reply, qint64 received) {
    return received < reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
}

QString Megabytes(qint64 bytes) {
    return QString::number(static_cast<double>(bytes) / (1 << 20), 'f', 1) + " MiB";
}

QString NameOf(ReplyKind kind) {
    switch (kind) {
        case ReplyKind::Small:
            return "a small reply";
        case ReplyKind::List:
            return "a list";
        case ReplyKind::Picture:
            return "a picture";
        case ReplyKind::Texture:
            return "a texture";
        case ReplyKind::Scene:
            return "a scene";
    }
    return {};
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

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Start() {
    if (!IsWebAddress(_url)) return FailSoon("Not an http or https address.");

    QNetworkRequest request(_url);
    // Qt's own redirects would pass every header on, to whichever host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Asked for here, Qt leaves the unpacking to `ReplyBody`.
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    for (const auto& [name, value] : _request.Headers) request.setRawHeader(name, value);

    _reply = _request.Form.empty() ? _network.get(request) : Post(_network, request, _request.Form);
    // Else Qt takes in all that comes, however fast and however much.
    _reply->setReadBufferSize(ReadBufferSize);
    connect(_reply, &QNetworkReply::metaDataChanged, this, &HttpTransfer::Prepare);
    connect(_reply, &QNetworkReply::readyRead, this, &HttpTransfer::ReadOn);
    connect(_reply, &QNetworkReply::downloadProgress, this, &HttpTransfer::OnProgress);
    connect(_reply, &QNetworkReply::finished, this, &HttpTransfer::ReadOn);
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

bool HttpTransfer::Prepare() {
    if (_prepared) return true;
    const int status = StatusCode();
    if (status == 0) return true;  // no headers yet, or none to come
    _prepared = true;
    const bool redirected = !_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().isEmpty();
    // The body of an error or a redirect is of no use, and is read only to be dropped.
    if (status < 200 || status >= 300 || redirected) return true;

    const QByteArray encoding = _reply->rawHeader("Content-Encoding");
    const std::optional<ReplyBody::Packing> packing = ReplyBody::PackingOf(encoding);
    if (!packing)
        return Refuse("It is packed as \"" + QString::fromLatin1(encoding) + "\", which the app does not unpack.");
    const qint64 most = MostReplyBytes(_request.Kind);
    // A packed body is hardly ever larger than what it unpacks to.
    const qint64 length = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (length > most) return Refuse("Its Content-Length of " + Megabytes(length) + " is over " + MostText() + ".");
    _body = std::make_unique<ReplyBody>(*packing, most, *packing == ReplyBody::Packing::None ? length : 0);
    return true;
}

void HttpTransfer::ReadOn() {
    _continuing = false;
    if (!_reply || !Prepare()) return;
    QElapsedTimer turn;
    turn.start();
    while (true) {
        qint64 budget = StepSize;
        if (_body && !_body->Unpack(budget)) {
            Refuse(RefusalOf(*_body));
            return;
        }
        if (budget > 0) {  // all that waited is unpacked
            const QByteArray raw = _reply->read(StepSize);
            if (raw.isEmpty()) break;
            if (_body && !_body->Add(raw)) {
                Refuse(RefusalOf(*_body));
                return;
            }
        }
        if (turn.elapsed() >= TurnMilliseconds) return Continue();
    }
    if (_reply->isFinished()) OnReplyFinished();
}

void HttpTransfer::Continue() {
    if (std::exchange(_continuing, true)) return;
    QTimer::singleShot(0, this, &HttpTransfer::ReadOn);
}

QString HttpTransfer::MostText() const {
    return "the most of " + Megabytes(MostReplyBytes(_request.Kind)) + " for " + NameOf(_request.Kind);
}

QString HttpTransfer::RefusalOf(const ReplyBody& body) const {
    if (body.Refusal() == ReplyBody::Fault::TooLarge) return "It went over " + MostText() + " as it arrived.";
    return "It could not be unpacked.";
}

bool HttpTransfer::Refuse(const QString& reason) {
    Log::Warning("The reply from " + _url.toString() + " was refused: " + reason);
    Finish(HttpResponse{.Result = HttpResponse::Outcome::DataProcessingError,
                        .StatusCode = StatusCode(),
                        .Url = _request.Url,
                        .ErrorText = reason});
    return false;
}

void HttpTransfer::OnReplyFinished() {
    const int status = StatusCode();
    const QUrl target = _reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    if (!target.isEmpty()) return Follow(_url.resolved(target), status);
    if (status == 0) return Fail(_reply->errorString());

    HttpResponse response{HttpResponse::Outcome::Success, status, _request.Url};
    if (status >= 300) {
        response.Result = HttpResponse::Outcome::ProtocolError;
        const QString reason = _reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        response.ErrorText = QString("HTTP %1 %2").arg(QString::number(status), reason);
    } else if (_reply->error() != QNetworkReply::NoError) {
        response.Result = HttpResponse::Outcome::DataProcessingError;
        response.ErrorText = _reply->errorString();
    } else if (std::optional<QByteArray> body =
                   !_body || IsCutOff(*_reply, _body->Received()) ? std::nullopt : _body->Take()) {
        response.Body = std::move(*body);
    } else {
        response.Result = HttpResponse::Outcome::DataProcessingError;
        response.ErrorText = "The reply was cut off.";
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
    _body.reset();
    _prepared = false;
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
