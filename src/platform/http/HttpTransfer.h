#pragma once

#include <coroutine>
#include <memory>
#include <optional>

#include <QObject>
#include <QUrl>

#include "platform/Clock.h"
#include "platform/http/IHttpClient.h"

namespace kavrel {

class HttpExchange;
class ReplyBody;

/// One request of `HttpClient` on its way, through any redirects. It lives in the task that awaits its end, so
/// whatever ends it may destroy it.
class HttpTransfer final : public QObject {
public:
    struct End {
        HttpTransfer& Transfer;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> waiter) const { Transfer._waiter = waiter; }
        /// None when the transfer was cancelled.
        std::optional<HttpResponse> await_resume() const { return std::move(Transfer._response); }
    };

    /// `clock` must outlive it.
    HttpTransfer(Clock& clock, HttpRequest request);
    ~HttpTransfer() override;

    void Start();
    End Ended() { return {*this}; }

    /// Ends with a connection error: at once, or from the event loop.
    void Fail(const QString& reason);
    void FailSoon(const QString& reason);
    void Cancel() { Finish(std::nullopt); }

private:
    /// Decides, once the headers are here, what becomes of the body. False when it is refused.
    bool Prepare();
    /// Reads, and unpacks, what has arrived, a few milliseconds at a time; ends the transfer when all is read.
    void ReadOn();
    void Continue();
    QString MostText() const;
    QString RefusalOf(const ReplyBody& body) const;
    /// Ends it with a reply that is of no use. Always false.
    bool Refuse(const QString& reason);
    void OnProgress(qint64 received, qint64 total) const;
    void OnReplyFinished();
    void Follow(const QUrl& target, int status);
    int StatusCode() const;
    void DropReply();
    void Finish(std::optional<HttpResponse> response);

    Clock& _clock;
    HttpRequest _request;
    QUrl _url;
    int _redirects = 0;
    HttpExchange* _reply = nullptr;  // none between redirects
    bool _prepared = false;
    bool _continuing = false;
    std::unique_ptr<ReplyBody> _body;  // of a reply that succeeds; none for any other
    std::coroutine_handle<> _waiter;
    std::optional<HttpResponse> _response;
};

}  // namespace kavrel
