#pragma once

#include <chrono>

#include <QByteArray>
#include <QMap>
#include <QString>

namespace kavrel::demo {

inline QString LoopbackOrigin(int port) {
    return "http://127.0.0.1:" + QString::number(port);
}

struct Request {
    QString Method;
    int Port = 0;                     ///< on which it arrived
    QString Target;                   ///< path and query as they were sent
    QString Path;                     ///< percent-decoded
    QMap<QString, QString> Query;     ///< percent-decoded
    QMap<QString, QString> Headers;   ///< by lower-case name
    QMap<QString, QByteArray> Files;  ///< the parts of a multipart form, by name
};

struct Reply {
    enum class Sending { Whole, HalfTheBody, Nothing, ByteByByte };

    static Reply Ok(const QByteArray& contentType, const QByteArray& body) { return {200, contentType, body}; }
    static Reply Text(int status, const QString& text) { return {status, "text/plain; charset=utf-8", text.toUtf8()}; }
    static Reply NotFound() { return Text(404, "Not found"); }

    static constexpr std::chrono::milliseconds TrickleInterval{300};

    int Status = 200;
    QByteArray ContentType;
    QByteArray Body;
    QMap<QString, QString> Headers;
    /// What goes out; the connection is closed after anything less than the whole. Byte by byte, the body takes
    /// `TrickleInterval` a byte.
    Sending Sent = Sending::Whole;
};

}  // namespace kavrel::demo
