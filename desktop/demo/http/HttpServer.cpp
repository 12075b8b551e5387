/*
 * Serves HTTP on the loopback address by means of httplib, but with its own loop for each
 * connection so that it can stop at once. One thread accepts, and a pool gives each connection a
 * thread, which converts requests, calls the handler and sends the reply whole or deliberately
 * broken. The open sockets are kept in a set under a mutex; the destructor shuts them down to wake
 * the threads that wait on them. The handler is called from many threads at once.
 */
#include "demo/http/HttpServer.h"

#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <QThreadPool>

#include <httplib.h>

#include "platform/Log.h"

namespace kavrel::demo {
namespace {

constexpr auto Loopback = "127.0.0.1";
constexpr std::size_t LargestUpload = std::size_t{16} << 20;
// Further connections wait in the pool's queue until one ends.
constexpr int MostConnections = 256;

/// A blocking socket without time-outs: shutting it down is what ends a wait.
class SocketStream : public httplib::Stream {
public:
    // Does not own the socket; process_and_close_socket closes it.
    explicit SocketStream(socket_t socket) : _socket(socket) {}

    // The library asks this before it reads, to apply its time-outs. Always saying yes sends it
    // straight into recv, which blocks until there is data or the socket is shut down.
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override { return recv(_socket, data, size, 0); }
    // Without MSG_NOSIGNAL, writing to a connection that the client has closed would raise SIGPIPE
    // and end the whole program.
    ssize_t write(const char* data, size_t size) override { return send(_socket, data, size, MSG_NOSIGNAL); }
    void get_remote_ip_and_port(std::string& ip, int& /*port*/) const override { ip = Loopback; }
    void get_local_ip_and_port(std::string& ip, int& /*port*/) const override { ip = Loopback; }
    socket_t socket() const override { return _socket; }

private:
    socket_t _socket;
};

/// Starts threads only as connections come, and enough of them that idle ones hold nobody up.
class ConnectionThreads : public httplib::TaskQueue {
public:
    ConnectionThreads() { _pool.setMaxThreadCount(MostConnections); }

    void enqueue(std::function<void()> work) override { _pool.start(std::move(work)); }
    // The library calls this when its accept loop ends, so joining the accepting thread also waits
    // for every connection.
    void shutdown() override { _pool.waitForDone(); }

private:
    QThreadPool _pool;
};

// Header names become lower case because HTTP ignores their case and QMap does not. When a name
// occurs twice, the last value stays.
Request Convert(const httplib::Request& from, int port) {
    const auto text = QString::fromStdString;
    Request request{.Method = text(from.method), .Port = port, .Target = text(from.target), .Path = text(from.path)};
    for (const auto& [name, value] : from.params) request.Query.insert(text(name), text(value));
    for (const auto& [name, value] : from.headers) request.Headers.insert(text(name).toLower(), text(value));
    for (const auto& [name, file] : from.files)
        request.Files.insert(text(name), QByteArray::fromStdString(file.content));
    return request;
}

}  // namespace

/// Runs the connections itself, because the library's own loop cannot be woken from a kept-alive one.
class HttpServer::Listener : private httplib::Server {
public:
    Listener(int port, HttpServer::Handler handler) : _handler(std::move(handler)) {
        new_task_queue = [] { return new ConnectionThreads; };
        set_tcp_nodelay(true);
        set_payload_max_length(LargestUpload);
        // The default, SO_REUSEPORT, would let two servers share a port unnoticed.
        set_socket_options([](socket_t socket) {
            // SO_REUSEADDR still lets a restarted server take its port while old connections
            // linger in the TIME_WAIT state.
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        const auto answer = [this](const httplib::Request& in, httplib::Response& out) { Answer(in, out); };
        Get(".*", answer);
        Post(".*", answer);

        // The two calls report failure differently: bind_to_any_port returns a negative port,
        // bind_to_port returns false.
        _port = port == 0 ? bind_to_any_port(Loopback) : port;
        if (port == 0 ? _port < 0 : !bind_to_port(Loopback, port)) throw PortTakenError(port);
        ::listen(svr_sock_, SOMAXCONN);  // the library's backlog of five makes a burst of previews wait a second
        // Started last, so a constructor that throws leaves no thread behind. Clients can connect
        // even before it accepts, since the socket is listening already and the system queues
        // them.
        _thread = std::thread([this] { listen_after_bind(); });
    }

    ~Listener() override {
        // Not stop(), which does nothing until the thread has begun to accept.
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        // Wakes the thread that waits in accept. The descriptor is closed only after the join, so
        // that its number cannot be given to another socket while that thread may still use it.
        shutdown(listening, SHUT_RDWR);
        {
            const std::scoped_lock lock(_mutex);
            // Ends each blocked recv or send. Sockets are removed and closed under the same lock,
            // so every one in the set is still open. A connection added after this finds svr_sock_
            // invalid and leaves its loop before serving anything.
            for (const socket_t connection : _connections) shutdown(connection, SHUT_RDWR);
        }
        _thread.join();
        close(listening);
    }

    int Port() const { return _port; }

private:
    bool process_and_close_socket(socket_t socket) override {
        {
            const std::scoped_lock lock(_mutex);
            _connections.insert(socket);
        }
        _current = socket;
        SocketStream stream(socket);
        // Compressing costs more than it saves on loopback.
        const auto prepare = [](httplib::Request& request) { request.headers.erase("Accept-Encoding"); };
        bool closed = false;
        // Each pass serves one request of a kept-alive connection. It ends when the client leaves,
        // the library sets closed, or the destructor has invalidated the listening socket.
        while (!closed && svr_sock_ != INVALID_SOCKET && process_request(stream, false, closed, prepare)) {
        }

        const std::scoped_lock lock(_mutex);
        _connections.erase(socket);
        close(socket);
        return true;
    }

    void Answer(const httplib::Request& request, httplib::Response& response) const {
        // Stays in place when the handler throws, because the assignment below is then never
        // reached.
        Reply reply = Reply::Text(500, "Internal error");
        Log::Guarded([&] { reply = _handler(Convert(request, _port)); });

        response.status = reply.Status;
        for (const auto& [name, value] : reply.Headers.toStdMap()) {
            response.set_header(name.toStdString(), value.toStdString());
        }
        switch (reply.Sent) {
            case Reply::Sending::Whole:
                response.set_content(reply.Body.constData(), reply.Body.size(), reply.ContentType.toStdString());
                break;
            case Reply::Sending::HalfTheBody:
                // Announces the full length, sends half and then fails, so the library drops the
                // connection: of 1000 bytes the client gets 500. The lambda keeps its own copy of
                // the body, since it runs after reply is gone.
                response.set_content_provider(reply.Body.size(), reply.ContentType.toStdString(),
                                              [body = reply.Body](size_t, size_t, httplib::DataSink& sink) {
                                                  sink.write(body.constData(), body.size() / 2);
                                                  return false;
                                              });
                break;
            case Reply::Sending::ByteByByte:
                // The library calls again with the next offset until the length is reached, so 10
                // bytes take 3 seconds. A failed write ends it early.
                response.set_content_provider(reply.Body.size(), reply.ContentType.toStdString(),
                                              [body = reply.Body](size_t offset, size_t, httplib::DataSink& sink) {
                                                  std::this_thread::sleep_for(Reply::TrickleInterval);
                                                  return sink.write(body.constData() + offset, 1);
                                              });
                break;
            case Reply::Sending::Nothing:
                // The client sees the connection end without even a status line. The socket is
                // only shut down here, as the connection's loop still has to remove and close it.
                shutdown(_current, SHUT_RDWR);
                break;
        }
    }

    /// The connection that this thread serves.
    static inline thread_local socket_t _current = INVALID_SOCKET;

    const HttpServer::Handler _handler;
    int _port = 0;
    // Guards _connections, which the connection threads and the destructor share.
    std::mutex _mutex;
    std::set<socket_t> _connections;
    std::thread _thread;
};

HttpServer::HttpServer(int port, Handler handler) : _listener(std::make_unique<Listener>(port, std::move(handler))) {}

// Defined here because unique_ptr needs the complete Listener to delete it.
HttpServer::~HttpServer() = default;

int HttpServer::Port() const {
    return _listener->Port();
}

}  // namespace kavrel::demo
