#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include <QString>

namespace kavrel::test {

/// A bare TCP listener on a free loopback port, for replies that no HTTP server would send. Each connection is
/// handed, with the head of its request read, to `answer` on a thread of its own. It is closed once `answer` returns.
class RawServer {
public:
    struct Connection {
        int Socket;
        std::string Request;  ///< up to the blank line after the headers
        const std::atomic_bool& Stopping;

        /// False once the client has hung up or the server is stopping.
        bool Send(const std::string& bytes) const;
    };

    explicit RawServer(std::function<void(const Connection&)> answer);
    ~RawServer();

    /// `path` begins with "/".
    QString Url(const QString& path) const { return QString("http://127.0.0.1:%1").arg(_port) + path; }
    /// How many connections it has taken.
    int Connections() const { return _connections; }

private:
    void Listen();

    std::function<void(const Connection&)> _answer;
    int _listener = -1;
    int _port = 0;
    std::atomic_bool _stopping = false;
    std::atomic_int _connections = 0;
    std::thread _thread;
    std::atomic_int _answering = 0;  // connections whose threads still run
};

/// Answers for ever with what a hostile server sends: `line` over and over, until the client hangs up.
void Endlessly(const RawServer::Connection& connection, const std::string& head, const std::string& line);

}  // namespace kavrel::test
