#pragma once

#include <functional>
#include <thread>

#include <QString>

#include <httplib.h>

namespace kavrel::test {

/// A real HTTP server on a free loopback port. Its handlers run on threads of its own.
///
/// Declare it before the client, so that it goes after it: stopping waits for open connections.
class TestServer {
public:
    explicit TestServer(const std::function<void(httplib::Server&)>& addRoutes);
    ~TestServer();

    /// `path` begins with "/".
    QString Url(const QString& path) const { return QString("http://127.0.0.1:%1").arg(_port) + path; }

private:
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

}  // namespace kavrel::test
