/*
 * One thread accepts connections and gives each a detached thread, which reads the request head,
 * runs the answer and closes the socket. All waiting is done in polls of 10 ms, between which the
 * loops look at the stopping flag. The destructor can thus end them without closing sockets under
 * them.
 */
#include "support/RawServer.h"

#include <stdexcept>
#include <utility>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kavrel::test {
namespace {

/// Waits up to 10 ms for `events` on `socket`.
bool Ready(int socket, short events) {
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    // A hang-up or an error counts as ready, so that the next call on the socket reports it and
    // the caller does not poll on.
    return ::poll(&watched, 1, 10) > 0 && (watched.revents & (events | POLLHUP | POLLERR)) != 0;
}

std::string ReadHead(int socket, const std::atomic_bool& stopping) {
    std::string head;
    char buffer[4096];
    while (!stopping && head.find("\r\n\r\n") == std::string::npos && head.size() < 1'000'000) {
        if (!Ready(socket, POLLIN)) continue;
        const ssize_t count = ::recv(socket, buffer, sizeof buffer, 0);
        // The client has gone or the read failed; what came so far is still handed to the answer.
        if (count <= 0) break;
        head.append(buffer, static_cast<std::size_t>(count));
    }
    return head;
}

}  // namespace

bool RawServer::Connection::Send(const std::string& bytes) const {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (Stopping) return false;
        if (!Ready(Socket, POLLOUT)) continue;
        // MSG_NOSIGNAL turns a closed connection into an error result, where SIGPIPE would end the
        // test process. A send may take only part of the bytes, hence the loop.
        const ssize_t count = ::send(Socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count <= 0) return false;
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

RawServer::RawServer(std::function<void(const Connection&)> answer) : _answer(std::move(answer)) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port is still 0, so the system picks a free one, and getsockname then tells which.
    if (_listener < 0 || ::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(_listener, 16) != 0 || ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("The raw test server found no free port.");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Listen(); });
}

RawServer::~RawServer() {
    _stopping = true;
    // The listener ends first, so that no new connection can raise the count that is waited for
    // next.
    _thread.join();
    while (_answering > 0) std::this_thread::yield();
    ::close(_listener);
}

void RawServer::Listen() {
    while (!_stopping) {
        if (!Ready(_listener, POLLIN)) continue;
        const int socket = ::accept(_listener, nullptr, nullptr);
        if (socket < 0) continue;
        ++_connections;
        // Raised before the thread starts, so the destructor cannot miss it.
        ++_answering;
        std::thread([this, socket] {
            const Connection connection{socket, ReadHead(socket, _stopping), _stopping};
            _answer(connection);
            ::close(socket);
            // The last use of the server here: once the count is zero it may be destroyed.
            --_answering;
        }).detach();
    }
}

void Endlessly(const RawServer::Connection& connection, const std::string& head, const std::string& line) {
    if (!connection.Send(head)) return;
    std::string many;
    while (many.size() < 64 * 1024) many += line;
    while (connection.Send(many)) {
    }
}

}  // namespace kavrel::test
