/*
 * Carries one request through its redirects to a single response. `Start` opens an `HttpExchange`,
 * whose callbacks lead to `Prepare`, which judges the reply by its headers, and to `ReadOn`, which
 * passes the body through a `ReplyBody` in short turns. `OnReplyFinished` then follows a redirect
 * or builds the response. `Fail`, `Refuse` and a finished reply all end in `Finish`, which resumes
 * the waiting coroutine; that may destroy the transfer, so no member may be used after any of
 * these calls.
 */
#include "platform/http/HttpTransfer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>

#include "platform/Log.h"
#include "platform/http/HttpExchange.h"
#include "platform/http/ReplyBody.h"
#include "platform/http/WebAddress.h"

namespace kavrel {
namespace {

constexpr int MostRedirects = 20;
// What is read or unpacked of a reply at a time.
constexpr qint64 StepSize = 256 * 1024;
// How long one turn of the event loop reads and unpacks, so that no frame waits long for a large reply: unpacking
// runs of one byte, as a bomb has them, goes at only a few hundred megabytes a second.
constexpr qint64 TurnMilliseconds = 4;

bool IsSameOrigin(const QUrl& a, const QUrl& b) {
    // An https address without a port and one with port 443 are the same origin.
    const int defaultPort = a.scheme() == "https" ? 443 : 80;
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(defaultPort) == b.port(defaultPort);
}

bool IsCredential(const std::pair<QByteArray, QByteArray>& header) {
    const QByteArray name = header.first.toLower();
    return name == "authorization" || name == "cookie";
}

/// The length is that of the body as it came, packed or not.
bool IsCutOff(const HttpExchange& exchange, qint64 received) {
    // An unknown length is -1, so such a reply never counts as cut off here.
    return received < exchange.ContentLength();
}

bool IsRedirect(int status) {
    // 300 and 304 are not followed; they end as a `ProtocolError` like other codes from 300 up.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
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

/// A multipart form, as its body and its content type.
std::pair<QByteArray, QByteArray> FormOf(const std::vector<HttpFormFile>& files) {
    // With 128 random bits it is practically impossible that a file's data contains the boundary.
    const QByteArray boundary = "kavrel-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36) +
                                QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    QByteArray body;
    for (const HttpFormFile& file : files) {
        body += "--" + boundary + "\r\n";
        // Both names go in with one `arg` call, so a "%2" inside the first is not taken for a
        // placeholder.
        body += QString(R"(Content-Disposition: form-data; name="%1"; filename="%2")")
                    .arg(file.Name, file.FileName)
                    .toUtf8() +
                "\r\n";
        body += "Content-Type: " + (file.ContentType.isEmpty() ? "application/octet-stream" : file.ContentType) +
                "\r\n\r\n";
        body += file.Data + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return {std::move(body), "multipart/form-data; boundary=" + boundary};
}

}  // namespace

// `_url` moves on with each redirect, while `_request.Url` stays as the caller gave it and is what
// the responses name.
HttpTransfer::HttpTransfer(Clock& clock, HttpRequest request)
    : _clock(clock), _request(std::move(request)), _url(_request.Url) {}

HttpTransfer::~HttpTransfer() {
    DropReply();
}

void HttpTransfer::Start() {
    // Checked again for each redirect's target. The failure is queued because on the first start
    // nobody waits yet, and `Finish` needs a coroutine to resume.
    if (!IsWebAddress(_url)) return FailSoon("Not an http or https address.");

    // Redirects are followed here, not below: the credentials go to the same origin only.
    HttpExchange::Request request{.Url = _url};
    // Asked for here, the unpacking is left to `ReplyBody`.
    request.Headers.emplace_back("Accept-Encoding", "gzip, deflate");
    for (const auto& header : _request.Headers) request.Headers.push_back(header);
    // The content type set here is what makes the exchange send a POST; without a form it stays
    // empty and a GET goes out.
    if (!_request.Form.empty()) std::tie(request.Body, request.ContentType) = FormOf(_request.Form);

    // Not a child: it is let go later, since it may be inside one of its calls when the transfer ends.
    _reply = new HttpExchange(_clock, std::move(request));
    // These hold a bare `this`. `DropReply`, which the destructor calls too, has `Abort` empty
    // them, so they do not outlive the transfer.
    _reply->HeadArrived = [this] { Prepare(); };
    _reply->ReadyRead = [this] { ReadOn(); };
    _reply->Progress = [this](qint64 received, qint64 total) { OnProgress(received, total); };
    _reply->Finished = [this] { ReadOn(); };
}

void HttpTransfer::Fail(const QString& reason) {
    Finish(HttpResponse{.Result = HttpResponse::Outcome::ConnectionError, .Url = _request.Url, .ErrorText = reason});
}

void HttpTransfer::FailSoon(const QString& reason) {
    QMetaObject::invokeMethod(this, [this, reason] { Fail(reason); }, Qt::QueuedConnection);
}

void HttpTransfer::OnProgress(qint64 received, qint64 total) const {
    // Without a known total, as with a chunked reply, nothing is told. 512 bytes of 2048 give
    // 0.25.
    if (!_request.OnProgress || total <= 0 || StatusCode() >= 300) return;
    Log::Guarded(
        [&] { _request.OnProgress(std::min(1.0F, static_cast<float>(received) / static_cast<float>(total))); });
}

// Does its work once a reply, for whichever callback comes first. False means that the reply was
// refused and the transfer has ended, so the caller must return at once.
bool HttpTransfer::Prepare() {
    if (_prepared) return true;
    const int status = StatusCode();
    if (status == 0) return true;  // no headers yet, or none to come
    _prepared = true;
    const bool redirected = IsRedirect(status) && !_reply->Header("Location").isEmpty();
    // The body of an error or a redirect is of no use, and is read only to be dropped.
    if (status < 200 || status >= 300 || redirected) return true;

    const QByteArray encoding = _reply->Header("Content-Encoding");
    const std::optional<ReplyBody::Packing> packing = ReplyBody::PackingOf(encoding);
    if (!packing)
        return Refuse("It is packed as \"" + QString::fromLatin1(encoding) + "\", which the app does not unpack.");
    const qint64 most = MostReplyBytes(_request.Kind);
    // A packed body is hardly ever larger than what it unpacks to.
    const qint64 length = std::max<qint64>(_reply->ContentLength(), 0);
    if (length > most) return Refuse("Its Content-Length of " + Megabytes(length) + " is over " + MostText() + ".");
    // The Content-Length of a packed body counts its packed bytes and does not tell the size of
    // the result, so 0 is passed for it.
    _body = std::make_unique<ReplyBody>(*packing, most, *packing == ReplyBody::Packing::None ? length : 0);
    return true;
}

void HttpTransfer::ReadOn() {
    // Cleared first, so that this turn can ask for another one.
    _continuing = false;
    // A turn asked for earlier may run when the reply has already been dropped.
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
            // Without a `_body` the bytes are read all the same and dropped, so that the exchange
            // has room to reach its end.
            const QByteArray raw = _reply->Read(StepSize);
            if (raw.isEmpty()) break;
            if (_body && !_body->Add(raw)) {
                Refuse(RefusalOf(*_body));
                return;
            }
        }
        // Leaves the rest to a later turn of the event loop, so that frames can be drawn in
        // between.
        if (turn.elapsed() >= TurnMilliseconds) return Continue();
    }
    // Reached only when nothing is left to unpack or read, so a finished exchange has given up its
    // whole body here.
    if (_reply->IsFinished()) OnReplyFinished();
}

void HttpTransfer::Continue() {
    // `ReadyRead` may come while a turn is pending; one timer at a time is enough.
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
    // The status is read before `Finish` lets go of the reply that holds it. The result is false
    // for the sake of `Prepare`, which returns it directly.
    Finish(HttpResponse{.Result = HttpResponse::Outcome::DataProcessingError,
                        .StatusCode = StatusCode(),
                        .Url = _request.Url,
                        .ErrorText = reason});
    return false;
}

void HttpTransfer::OnReplyFinished() {
    if (_reply->HeadRefused()) {
        Refuse(_reply->Error());
        return;
    }
    const int status = StatusCode();
    const QByteArray location = _reply->Header("Location");
    // Comes before the check for errors: a redirect is followed even if its body broke off. A
    // relative Location is resolved against the current address.
    if (IsRedirect(status) && !location.isEmpty()) return Follow(_url.resolved(QUrl::fromEncoded(location)), status);
    // No final header section was read, so there was no usable reply at all.
    if (status == 0) return Fail(_reply->Error());

    HttpResponse response{HttpResponse::Outcome::Success, status, _request.Url};
    if (status >= 300) {
        response.Result = HttpResponse::Outcome::ProtocolError;
        response.ErrorText = QString("HTTP %1 %2").arg(QString::number(status), _reply->ReasonPhrase());
    } else if (!_reply->Error().isEmpty()) {
        response.Result = HttpResponse::Outcome::DataProcessingError;
        response.ErrorText = _reply->Error();
    } else if (std::optional<QByteArray> body =
                   !_body || IsCutOff(*_reply, _body->Received()) ? std::nullopt : _body->Take()) {
        response.Body = std::move(*body);
    } else {
        response.Result = HttpResponse::Outcome::DataProcessingError;
        // Fewer bytes came than the Content-Length names, or the body could not be taken whole.
        response.ErrorText = "The reply was cut off.";
    }
    Finish(std::move(response));
}

void HttpTransfer::Follow(const QUrl& target, int status) {
    // The 20th redirect is still followed, the 21st fails.
    if (++_redirects > MostRedirects) return Fail("Too many redirects.");
    // Removed for good: a later redirect back to the first origin does not bring them back.
    if (!IsSameOrigin(_url, target)) std::erase_if(_request.Headers, IsCredential);
    // After 301, 302 and 303 the next request is a GET without the form; 307 and 308 send the form
    // again.
    if (status != 307 && status != 308) _request.Form.clear();
    DropReply();
    _url = target;
    // The time-out set by `HttpClient` is not renewed, so it spans all redirects together.
    Start();
}

int HttpTransfer::StatusCode() const {
    return _reply ? _reply->StatusCode() : 0;
}

void HttpTransfer::DropReply() {
    _body.reset();
    _prepared = false;
    // Cleared before `Abort`, so the transfer no longer has a reply by then. The deletion waits
    // for the event loop, as this may run inside one of the reply's callbacks.
    HttpExchange* reply = std::exchange(_reply, nullptr);
    if (!reply) return;
    reply->Abort();
    reply->deleteLater();
}

void HttpTransfer::Finish(std::optional<HttpResponse> response) {
    DropReply();
    // Stored before the resume, for the coroutine to find. An empty response makes
    // `HttpClient::Send` throw `OperationCancelled`.
    _response = std::move(response);
    // Must stay the last step, since the resumed coroutine may destroy this object.
    _waiter.resume();
}

}  // namespace kavrel
