#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A web server on a free loopback port. The path of a request says how it is answered:
///
///     /status/404   that status, with the body "status 404"
///     /redirect     a redirection to /status/200
///     /cut          a body that breaks off
///     /silent       not at all
///     /endless      with a body that goes on until the client goes away, or for 256 MiB
///     /endless-headers  with headers that go on in the same way
///
/// Over TLS it shows a certificate that it has signed itself, which no client should trust.
class LoopbackServer {
public:
    enum class Transport { Plain, UntrustedTls };

    explicit LoopbackServer(Transport transport = Transport::Plain);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const;

private:
    class Connection;
    struct Tls;

    void Serve();
    /// Sends on its own thread, so that the other requests are still answered.
    void SendWithoutEnd(std::unique_ptr<Connection> connection, std::string head, std::string filler);

    std::unique_ptr<Tls> _tls;
    int _socket;
    int _port = 0;
    std::vector<std::unique_ptr<Connection>> _silentConnections;
    std::vector<std::jthread> _senders;
    std::thread _thread;
};

} // namespace Testing
