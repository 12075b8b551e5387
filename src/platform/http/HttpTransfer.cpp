#include "platform/http/HttpTransfer.h"

#include <algorithm>
#include <utility>

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>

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

/// Depending on when it notices the closed connection, Qt may take a body that ends early for a whole one.
bool IsCutOff(const QNetworkReply& reply, const QByteArray& body) {
    return !reply.hasRawHeader("Content-Encoding") &&
           body.size() < reply.header(QNetworkRequest::ContentLengthHeader).toLongLong();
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
