#pragma once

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
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& path) const;

private:
    void Serve();

    int _socket;
    int _port = 0;
    std::vector<int> _silentConnections;
    std::thread _thread;
};

} // namespace Testing
