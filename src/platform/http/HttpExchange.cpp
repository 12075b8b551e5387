/*
 * Writes one request to a fresh socket and parses the reply by hand as it arrives. Socket signals
 * lead to `Pump`, which moves bytes from the socket to `_pending` and lets `ReadHead` or
 * `ReadBody`, chosen by `_stage`, carry them on to the headers or to `_body`, where `Read` fetches
 * them. Both buffers together are bounded, so a slow reader holds back the network. A reply that
 * ends whole goes through `End`, a broken one through `Fail`. The reader may abort from within a
 * callback, so the state is checked again after each call that may lead to one.
 */
#include "platform/http/HttpExchange.h"

#include <algorithm>

#include <QSslSocket>

namespace kavrel {
namespace {

// What is held of a reply that has not been read yet; past it, the socket holds as much again, and then the
// connection waits.
constexpr qsizetype MostWaiting = 1024 * 1024;
// More bytes than this without a line feed are taken for a broken chunk size, not collected
// further.
constexpr qsizetype MostChunkSizeLine = 1024;

/// Where the section that begins `bytes` ends, after its blank line; -1 while it has not ended. Lines may end in a
/// bare line feed, as some servers send them. A trailer without fields is its blank line alone.
qsizetype EndOfSection(const QByteArray& bytes) {
    // For "A: b\r\n\r\nxy" the first feed, at 5, ends a line with text, so the search goes on at
    // 6. The next feed, at 7, has only the '\r' before it, and the result is 8, where "xy" begins.
    qsizetype at = 0;
    while (true) {
        const qsizetype feed = bytes.indexOf('\n', at);
        if (feed < 0) return -1;
        if (feed == at || (feed == at + 1 && bytes[at] == '\r')) return feed + 1;
        at = feed + 1;
    }
}

bool IsToken(const QByteArray& name) {
    return !name.isEmpty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
    });
}

// A line break inside a value would end its header line early and make the rest a line of its own.
bool IsFieldValue(const QByteArray& value) {
    return !value.contains('\r') && !value.contains('\n') && !value.contains('\0');
}

/// Calls a copy, since the call may replace what it calls.
template <class Callback, class... Arguments>
void Tell(const Callback& callback, Arguments... arguments) {
    const Callback copy = callback;
    copy(arguments...);
}

QString Kilobytes(qsizetype bytes) {
    return QString::number(bytes / 1024) + " KiB";
}

}  // namespace

HttpExchange::HttpExchange(Clock& clock, Request request, QObject* parent)
    : QObject(parent),
      HeadArrived([] {}),
      ReadyRead([] {}),
      Progress([](qint64, qint64) {}),
      Finished([] {}),
      _clock(clock),
      _request(std::move(request)),
      _socket(new QSslSocket(this)) {
    for (const auto& [name, value] : _request.Headers) {
        if (!IsToken(name) || !IsFieldValue(value)) {
            // Queued, because the owner can set `Finished` only after the constructor returns; a
            // failure told here would reach the empty default.
            QMetaObject::invokeMethod(
                this, [this] { Fail("A header of the request is not valid."); }, Qt::QueuedConnection);
            return;
        }
    }
    // Else the socket takes in all that comes, however fast and however much.
    _socket->setReadBufferSize(MostWaiting);
    connect(_socket, &QSslSocket::readyRead, this, &HttpExchange::Pump);
    // Bytes may still wait in the socket when it closes, so this only notes the fact and lets
    // `Pump` read what is left.
    connect(_socket, &QSslSocket::disconnected, this, [this] {
        _closed = true;
        Pump();
    });
    connect(_socket, &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // The ordinary end of a connection that was asked to close. Whether the reply was whole is
        // for `Closed` to judge.
        if (error == QAbstractSocket::RemoteHostClosedError) {
            _closed = true;
            return Pump();
        }
        Fail(_socket->errorString());
    });

    const QUrl& url = _request.Url;
    const bool secure = url.scheme() == "https";
    const auto port = static_cast<quint16>(url.port(secure ? 443 : 80));
    if (secure) {
        // Over https the request is written only after the TLS handshake, not as soon as the
        // connection stands.
        connect(_socket, &QSslSocket::encrypted, this, &HttpExchange::Connected);
        _socket->connectToHostEncrypted(url.host(), port);
    } else {
        connect(_socket, &QSslSocket::connected, this, &HttpExchange::Connected);
        _socket->connectToHost(url.host(), port);
    }
}

HttpExchange::~HttpExchange() = default;

void HttpExchange::Connected() {
    const QUrl& url = _request.Url;
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    // A request line needs a path, even when the address has none.
    if (target.isEmpty()) target = "/";
    if (url.hasQuery()) target += "?" + url.query(QUrl::FullyEncoded).toLatin1();

    const bool post = !_request.ContentType.isEmpty();
    QByteArray head = (post ? "POST " : "GET ") + target + " HTTP/1.1\r\n";
    // User name and password are left out; a port appears only if the address names one.
    head += "Host: " + url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1() + "\r\n";
    // One request a connection: a connection that a reply has wedged is never asked again.
    head += "Connection: close\r\n";
    for (const auto& [name, value] : _request.Headers) head += name + ": " + value + "\r\n";
    if (post) {
        head += "Content-Type: " + _request.ContentType + "\r\n";
        head += "Content-Length: " + QByteArray::number(_request.Body.size()) + "\r\n";
    }
    head += "\r\n";
    _socket->write(head);
    // The body is sent once and not needed again, so the request lets go of it.
    if (post) _socket->write(std::exchange(_request.Body, {}));
}

// Joining makes repeated headers visible to the checks in `ParseHead`: two Content-Length headers
// of 5 give "5, 5", which is no number, and the reply is refused.
QByteArray HttpExchange::Header(const QByteArray& name) const {
    QByteArray joined;
    for (const auto& [key, value] : _headers) {
        if (key.compare(name, Qt::CaseInsensitive) != 0) continue;
        if (!joined.isEmpty()) joined += ", ";
        joined += value;
    }
    return joined;
}

// Still works after the reply has ended, since `End` leaves `_body` as it is. After `Abort` there
// is nothing to read.
QByteArray HttpExchange::Read(qint64 most) {
    const QByteArray bytes = _body.first(std::min(most, static_cast<qint64>(_body.size())));
    _body.remove(0, bytes.size());
    // What waited for room is taken in now, outside the reader's own call.
    if (!bytes.isEmpty() && !_finished) QMetaObject::invokeMethod(this, &HttpExchange::Pump, Qt::QueuedConnection);
    return bytes;
}

void HttpExchange::Abort() {
    _finished = true;
    _aborted = true;
    // May happen inside one of these callbacks, which is why `Tell` calls a copy.
    HeadArrived = ReadyRead = Finished = [] {};
    Progress = [](qint64, qint64) {};
    _pending = {};
    _body = {};
    // Before `abort`, whose `disconnected` signal would otherwise lead back into `Pump`.
    _socket->disconnect(this);
    _socket->abort();
}

void HttpExchange::Pump() {
    if (_finished) return;
    // Progress and `ReadyRead` are told once a run, after the loop, and only if body bytes were
    // added.
    const qint64 before = _received;
    while (!_finished) {
        bool moved = false;
        switch (_stage) {
            case Stage::Head:
            case Stage::Trailer:
                moved = ReadHead();
                break;
            case Stage::Done:
                break;
            default:
                moved = ReadBody();
        }
        // What has arrived is parsed as far as it goes before more is taken from the socket.
        if (moved) continue;
        // With 300 KiB unparsed and 700 KiB unread, 24 KiB more may come in. At no room the loop
        // stops, and a later `Read` starts it again.
        const qint64 room = MostWaiting - _pending.size() - _body.size();
        if (room <= 0 || _socket->bytesAvailable() <= 0) break;
        _pending += _socket->read(room);
        // The clock for the header section runs from the first byte, so a server that thinks long
        // before it answers is not refused for that.
        if (!_headStarted && !_pending.isEmpty()) {
            _headStarted = true;
            WatchHead(_clock, this, MostHeaderTime);
        }
    }
    if (_aborted) return;  // failed, or dropped by a reader
    // Whatever waits now, and is not held back for want of room, can never be read.
    if (!_finished && _closed && _socket->bytesAvailable() <= 0 && _body.size() < MostWaiting) Closed();
    if (_aborted) return;
    if (_received > before) {
        Tell(Progress, _received, _contentLength);
        if (_aborted) return;
        Tell(ReadyRead);
        if (_aborted) return;
    }
    // `End` does not tell `Finished` itself, so that the last `ReadyRead` comes before it.
    // `_ended` keeps it to one call, also after a `Fail`.
    if (_stage == Stage::Done && !std::exchange(_ended, true)) Tell(Finished);
}

bool HttpExchange::ReadHead() {
    const qsizetype end = EndOfSection(_pending);
    const qsizetype size = end < 0 ? _pending.size() : end;
    // An unfinished section counts with all its bytes so far, a finished one only up to its end,
    // without the body behind it. After 10 KiB of interim replies, 54 KiB are left for the final
    // one.
    if (_headBytes + size > MostHeaderBytes) {
        Fail("Its header section went over the most of " + Kilobytes(MostHeaderBytes) + ".", true);
        return false;
    }
    if (end < 0) return false;
    const QByteArray section = _pending.first(end);
    _pending.remove(0, end);
    _headBytes += end;
    // The trailer's fields are dropped; only its end matters.
    if (_stage == Stage::Trailer) {
        End();
        return true;
    }
    return ParseHead(section);
}

bool HttpExchange::ParseHead(const QByteArray& head) {
    QList<QByteArray> lines = head.split('\n');
    // "HTTP/1.1 404 Not Found" splits into four parts: the second gives the code 404, and those
    // from the third on are joined again to "Not Found".
    const QList<QByteArray> status = lines.takeFirst().trimmed().split(' ');
    bool isNumber = false;
    const int code = status.size() >= 2 ? status[1].toInt(&isNumber) : 0;
    if (!status[0].startsWith("HTTP/1.") || !isNumber || code < 100 || code > 999) {
        Fail("Its header section could not be read.", true);
        return false;
    }
    // An interim reply; the real one follows.
    if (code >= 100 && code < 200 && code != 101) return true;
    // What follows a 101 would no longer be HTTP/1.1, so it cannot be passed over like the other
    // interim replies, which leave the stage at `Head`.
    if (code == 101) {
        Fail("It asked to switch protocols.", true);
        return false;
    }

    _status = code;
    _reason = QString::fromLatin1(status.mid(2).join(' '));
    for (const QByteArray& line : lines) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty()) continue;
        // The first colon divides the line, so a value may contain colons. A line without a name
        // before it is refused.
        const qsizetype colon = trimmed.indexOf(':');
        if (colon <= 0) {
            Fail("Its header section could not be read.", true);
            return false;
        }
        _headers.emplace_back(trimmed.first(colon).trimmed(), trimmed.sliced(colon + 1).trimmed());
    }

    const QByteArray coding = Header("Transfer-Encoding").trimmed().toLower();
    const QByteArray length = Header("Content-Length");
    if (!length.isEmpty()) {
        _contentLength = length.trimmed().toLongLong(&isNumber);
        if (!isNumber || _contentLength < 0) {
            Fail("Its Content-Length is not a length.", true);
            return false;
        }
    }
    _headBytes = 0;  // a trailer has a most of its own
    if (!coding.isEmpty() && coding != "identity") {
        if (coding != "chunked") {
            Fail("It is sent as \"" + QString::fromLatin1(coding) + "\", which the app does not read.", true);
            return false;
        }
        // Chunks carry their own sizes, so a Content-Length beside them is not used and the total
        // counts as unknown.
        _contentLength = -1;
        _stage = Stage::ChunkSize;
    } else {
        _stage = Stage::Body;
        // Stays -1 without a Content-Length: the body then runs until the connection closes.
        _left = _contentLength;
    }
    // A 304 may name the length of a body that it does not carry; waiting for it would end in a
    // failure.
    if (_status == 204 || _status == 304) _left = 0;
    // Told before any of the body is moved, so that the reader can refuse the reply by its headers
    // alone.
    Tell(HeadArrived);
    if (_finished) return false;
    if (_stage == Stage::Body && _left == 0) End();
    return true;
}

// Takes one step a call. For "5\r\nhello\r\n0\r\n\r\n" the size line sets `_left` to 5, "hello"
// goes to `_body`, the line end after it is checked off, the size 0 leads to the trailer, and the
// last blank line ends the reply.
bool HttpExchange::ReadBody() {
    if (_stage == Stage::ChunkSize) {
        const qsizetype feed = _pending.indexOf('\n');
        if (feed < 0) {
            if (_pending.size() > MostChunkSizeLine) Fail("A chunk's size could not be read.");
            return false;
        }
        QByteArray line = _pending.first(feed).trimmed();
        _pending.remove(0, feed + 1);
        // A size may carry an extension: "1a;x=y" is cut to "1a", which is 26.
        if (const qsizetype extension = line.indexOf(';'); extension >= 0) line.truncate(extension);
        bool isNumber = false;
        line = line.trimmed();
        // Fifteen hexadecimal digits stay below 2^60 and fit in `_left`; a longer size is refused.
        // An empty line is no number and fails too.
        _left = line.size() <= 15 ? line.toLongLong(&isNumber, 16) : -1;
        if (!isNumber || _left < 0) {
            Fail("A chunk's size could not be read.");
            return false;
        }
        _stage = _left == 0 ? Stage::Trailer : Stage::ChunkData;
        return true;
    }
    if (_stage == Stage::ChunkEnd) {
        const qsizetype feed = _pending.indexOf('\n');
        // A lone '\r' may still get its line feed, but two bytes without one cannot be a line end.
        if (feed < 0 && _pending.size() < 2) return false;
        if (feed < 0 || !_pending.first(feed).trimmed().isEmpty()) {
            Fail("A chunk did not end where its size said.");
            return false;
        }
        _pending.remove(0, feed + 1);
        _stage = Stage::ChunkSize;
        return true;
    }

    // Bounded by what has come, by the room in `_body` and by what the body or chunk still lacks.
    // With 14 bytes waiting and 10 lacking, 10 are moved.
    qint64 count = std::min(static_cast<qint64>(_pending.size()), MostWaiting - _body.size());
    if (_left >= 0) count = std::min(count, _left);
    if (count <= 0) return false;
    _body += _pending.first(count);
    _pending.remove(0, count);
    _received += count;
    // An unknown length stays at -1, so the test for 0 below does not end such a body.
    if (_left >= 0) _left -= count;
    if (_left == 0) {
        if (_stage == Stage::ChunkData) {
            _stage = Stage::ChunkEnd;
        } else {
            End();
        }
    }
    return true;
}

void HttpExchange::Closed() {
    // Only a body without a length may end by the connection closing; at any other stage something
    // is missing.
    if (_stage == Stage::Body && _left < 0) return End();
    if (_stage == Stage::Head) {
        return Fail(_headStarted ? "The connection closed within the reply's header section."
                                 : "The server closed the connection without a reply.");
    }
    Fail("The connection closed before the reply ended.");
}

void HttpExchange::Fail(const QString& reason, bool headRefused) {
    if (_finished) return;
    _error = reason;
    _headRefused = headRefused;
    // Taken out before `Abort`, which replaces the callbacks with empty ones. The state is
    // complete before the call, since the owner reads it from there. `_status` stays as it was,
    // which tells a broken body from a reply that never came.
    const std::function<void()> finished = std::move(Finished);
    Abort();
    _stage = Stage::Done;
    _ended = true;
    finished();
}

// Unlike `Abort`, keeps `_body` and the callbacks: the reader has yet to be told, and to fetch the
// rest.
void HttpExchange::End() {
    _stage = Stage::Done;
    _finished = true;
    _socket->disconnect(this);
    _socket->abort();
}

// Holds a `QPointer`, since the exchange may be gone when the delay ends. Interim replies leave
// the stage at `Head`, so they do not buy more time.
Task<> HttpExchange::WatchHead(Clock& clock, QPointer<HttpExchange> self, Seconds limit) {
    co_await clock.Delay(limit);
    if (self && self->_stage == Stage::Head && !self->_finished) {
        self->Fail("Its header section did not end within " + QString::number(limit.count()) + " s.", true);
    }
}

}  // namespace kavrel
