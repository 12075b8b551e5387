#pragma once

#include <functional>
#include <memory>

#include "demo/http/Messages.h"
#include "platform/Errors.h"

namespace kavrel::demo {

class PortTakenError : public Error {
public:
    explicit PortTakenError(int port)
        : Error(QString("The demo services cannot listen on port %1. Is Kavrel AR running already? Close the program "
                        "that holds the port, or start with --no-demo.")
                    .arg(port)) {}
};

/// An HTTP server on the loopback address. Each connection has a thread of its own, on which the handler is called.
class HttpServer {
public:
    /// An exception becomes status 500.
    using Handler = std::function<Reply(const Request&)>;

    /// Port 0 takes any free one. Listens by the time it returns, or throws `PortTakenError`.
    HttpServer(int port, Handler handler);
    /// Cuts every connection, and waits only for handlers that are running.
    ~HttpServer();

    int Port() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace kavrel::demo
