#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include "platform/Clock.h"
#include "platform/Task.h"

class QSslSocket;

namespace kavrel {

/// The most bytes of a reply's header section, interim replies (`100 Continue`) and a chunked body's trailer
/// included, and how long it may take to arrive from its first byte. Past either the reply is refused.
constexpr qsizetype MostHeaderBytes = 64 * 1024;
constexpr Seconds MostHeaderTime{10};

/// One HTTP/1.1 request and its reply, over a connection of its own that is closed when it ends. Qt's own client is not
/// used: its network thread spins for ever on a header section that never ends, and holds back every later request.
/// Owned by the transfer that reads the reply; it reads from the network only as far as that reads from it.
class HttpExchange final : public QObject {
public:
    struct Request {
        QUrl Url;  ///< http or https, with a host
        std::vector<std::pair<QByteArray, QByteArray>> Headers;
        QByteArray ContentType;  ///< with `Body`, a POST; else a GET
        QByteArray Body;
    };

    /// Starts at once. `clock` must outlive it.
    HttpExchange(Clock& clock, Request request, QObject* parent = nullptr);
    ~HttpExchange() override;

    /// 0 until the final reply's header section is here.
    int StatusCode() const { return _status; }
    QString ReasonPhrase() const { return _reason; }
    /// Its values joined by ", "; the name in any case. Empty when it is not there.
    QByteArray Header(const QByteArray& name) const;
    /// What the header says, -1 when it says nothing.
    qint64 ContentLength() const { return _contentLength; }
    /// The body's bytes as they came, before any unpacking: up to `most` of what has arrived.
    QByteArray Read(qint64 most);
    /// All of the body is here (some may not be read yet), or the exchange failed.
    bool IsFinished() const { return _finished; }
    /// Why it failed; empty while it has not.
    QString Error() const { return _error; }
    /// It failed since its header section was too large or too slow, or could not be read.
    bool HeadRefused() const { return _headRefused; }
    /// Closes the connection; nothing more is told.
    void Abort();

    // What it tells its reader, who may abort it from within any of them.
    /// The final reply's header section is here.
    std::function<void()> HeadArrived;
    std::function<void()> ReadyRead;
    std::function<void(qint64 received, qint64 total)> Progress;
    /// Once, whether the reply ended whole or not.
    std::function<void()> Finished;

private:
    enum class Stage { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer, Done };

    void Connected();
    void Pump();
    /// Parses what has come of the header section. False when it needs more.
    bool ReadHead();
    bool ParseHead(const QByteArray& head);
    /// Moves what has come of the body, unchunked, to `_body`, up to its most. False when it needs more.
    bool ReadBody();
    void Closed();
    void Fail(const QString& reason, bool headRefused = false);
    void End();
    static Task<> WatchHead(Clock& clock, QPointer<HttpExchange> self, Seconds limit);

    Clock& _clock;
    Request _request;
    QSslSocket* _socket;
    Stage _stage = Stage::Head;
    QByteArray _pending;  // arrived and not parsed yet
    qsizetype _headBytes = 0;
    bool _headStarted = false;
    int _status = 0;
    QString _reason;
    std::vector<std::pair<QByteArray, QByteArray>> _headers;
    qint64 _contentLength = -1;
    qint64 _left = -1;  // of the body or the current chunk; -1 until the connection closes
    qint64 _received = 0;
    QByteArray _body;  // unchunked, and not read yet
    bool _closed = false;
    bool _finished = false;
    bool _ended = false;    // `Finished` was told
    bool _aborted = false;  // nothing more is told
    bool _headRefused = false;
    QString _error;
};

}  // namespace kavrel
