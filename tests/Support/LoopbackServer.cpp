#include "Support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <sstream>
#include <system_error>

namespace Testing {
namespace {

std::string ReadRequestedPath(int connection) {
    std::string request;
    std::array<char, 1024> chunk{};
    while (!request.ends_with("\r\n\r\n")) {
        const ssize_t size = recv(connection, chunk.data(), chunk.size(), 0);
        if (size <= 0) {
            break;
        }
        request.append(chunk.data(), size);
    }
    std::string method, path;
    std::istringstream(request) >> method >> path;
    return path;
}

std::optional<std::string> AnswerTo(const std::string& path) {
    if (path == "/redirect") {
        return "HTTP/1.0 302 Found\r\nLocation: /status/200\r\n\r\n";
    }
    if (path == "/cut") {
        return "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nshort";
    }
    if (path.starts_with("/status/")) {
        return fmt::format("HTTP/1.0 {0} Status\r\n\r\nstatus {0}", path.substr(path.rfind('/') + 1));
    }
    return std::nullopt;
}

} // namespace

LoopbackServer::LoopbackServer() : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);
    _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    close(_socket);
    for (const int connection : _silentConnections) {
        close(connection);
    }
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LoopbackServer::Serve() {
    for (int connection; (connection = accept(_socket, nullptr, nullptr)) >= 0;) {
        if (const auto answer = AnswerTo(ReadRequestedPath(connection))) {
            send(connection, answer->data(), answer->size(), MSG_NOSIGNAL);
            close(connection);
        } else {
            _silentConnections.push_back(connection);
        }
    }
}

} // namespace Testing
