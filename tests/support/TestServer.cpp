#include "support/TestServer.h"

#include <stdexcept>

namespace kavrel::test {

TestServer::TestServer(const std::function<void(httplib::Server&)>& addRoutes) {
    addRoutes(_server);
    _server.set_keep_alive_max_count(1);
    _server.set_tcp_nodelay(true);
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port < 0) throw std::runtime_error("The test server found no free port.");
    _thread = std::thread([this] { _server.listen_after_bind(); });
    // A server that is not running yet would not hear `stop`.
    while (!_server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
    _server.stop();
    _thread.join();
}

}  // namespace kavrel::test
