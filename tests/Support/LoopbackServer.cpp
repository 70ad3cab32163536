#include "Support/LoopbackServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace Testing {
namespace {

// The function that frees the object is part of the type, so no deleter has to be passed when one
// is made.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Nothing is returned for paths without a canned answer, and `Serve` then picks an endless answer
// or silence.
std::optional<std::string> AnswerTo(const std::string& path) {
    if (path == "/redirect") {
        return "HTTP/1.0 302 Found\r\nLocation: /status/200\r\n\r\n";
    }
    if (path == "/cut") {
        // Promises 100 bytes and sends 5, so the client sees the body break off when the
        // connection closes.
        return "HTTP/1.0 200 OK\r\nContent-Length: 100\r\n\r\nshort";
    }
    if (path.starts_with("/status/")) {
        // "/status/404" gives the status line "HTTP/1.0 404 Status" and the body "status 404".
        // There is no length, so the close of the connection ends the body.
        return fmt::format("HTTP/1.0 {0} Status\r\n\r\nstatus {0}", path.substr(path.rfind('/') + 1));
    }
    return std::nullopt;
}

} // namespace

/// A key and a certificate for 127.0.0.1 that only they vouch for.
struct LoopbackServer::Tls {
    // `context` is declared below but is initialised before this body runs, so it can be used
    // here.
    Tls() {
        Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("prime256v1"));
        Owned<X509, X509_free> certificate(X509_new());
        // Versions count from zero, so 2 means X.509 version 3, the one that allows extensions.
        X509_set_version(certificate.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
        // Valid from now for 3600 seconds, one hour.
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        X509_NAME* const name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // The issuer is the subject itself, which makes the certificate self-signed.
        X509_set_issuer_name(certificate.get(), name);
        // So that the name matches, and only the trust is missing.
        Owned<X509_EXTENSION, X509_EXTENSION_free> address(
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"));
        // Adds a copy, so `address` still frees its own. This has to come before the signing
        // below, which covers the extensions.
        X509_add_ext(certificate.get(), address.get(), -1);
        if (!key || !address || !X509_sign(certificate.get(), key.get(), EVP_sha256()) || !context ||
            SSL_CTX_use_certificate(context.get(), certificate.get()) != 1 ||
            SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1) {
            throw std::runtime_error("Cannot make a certificate for the loopback server");
        }
    }

    Owned<SSL_CTX, SSL_CTX_free> context{SSL_CTX_new(TLS_server_method())};
};

/// One client, over TLS or not.
class LoopbackServer::Connection {
public:
    // Takes over the socket and closes it in the end. With TLS the handshake runs here, and a
    // failed one leaves the connection not open, so no request is read and the path is empty.
    Connection(int socket, const Tls* tls) : _socket(socket) {
        if (tls) {
            _session.reset(SSL_new(tls->context.get()));
            SSL_set_fd(_session.get(), socket);
            _isOpen = SSL_accept(_session.get()) == 1;
        }
    }
    ~Connection() {
        // OpenSSL allows a shutdown only on a session whose handshake succeeded.
        if (_session && _isOpen) {
            SSL_shutdown(_session.get());
        }
        close(_socket);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Empty if the client went away before it asked, or refused the handshake.
    std::string ReadRequestedPath() {
        std::string request;
        std::array<char, 1024> chunk{};
        // A chunk can end anywhere, so the whole text so far is checked for the blank line that
        // ends the headers.
        while (_isOpen && !request.ends_with("\r\n\r\n")) {
            const auto size = _session ? SSL_read(_session.get(), chunk.data(), int(chunk.size()))
                                       : recv(_socket, chunk.data(), chunk.size(), 0);
            if (size <= 0) {
                break;
            }
            request.append(chunk.data(), size);
        }
        std::string method, path;
        // "GET /cut HTTP/1.1" gives "/cut"; an empty request leaves the path empty.
        std::istringstream(request) >> method >> path;
        return path;
    }

    /// False once the client has gone away.
    bool Send(const std::string& answer) {
        if (_session) {
            return SSL_write(_session.get(), answer.data(), int(answer.size())) > 0;
        }
        // Without the flag, sending to a client that has gone would raise SIGPIPE, which by
        // default ends the whole test process.
        return send(_socket, answer.data(), answer.size(), MSG_NOSIGNAL) > 0;
    }

    /// Makes a send that waits on a client which reads no more give up.
    void Hang() { shutdown(_socket, SHUT_RDWR); }

private:
    int _socket;
    // Null on a plain connection, which is how the methods choose between TLS and bare socket
    // calls.
    Owned<SSL, SSL_free> _session;
    bool _isOpen = true;
};

LoopbackServer::LoopbackServer(Transport transport)
    : _tls(transport == Transport::UntrustedTls ? std::make_unique<Tls>() : nullptr),
      _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at zero, so the system picks a free one, and `getsockname` reads it back
    // for `Url`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
        getsockname(_socket, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    _port = ntohs(address.sin_port);
    // Started last, because `Serve` uses the socket and the TLS context at once.
    _thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Wakes the thread that waits in `accept`, whose failure ends the loop in `Serve`. The
    // descriptor is closed only after the join, so its number cannot be reused while that thread
    // may still accept on it.
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    _senders.clear();
    close(_socket);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", _tls ? "https" : "http", _port, path);
}

void LoopbackServer::Serve() {
    for (int socket; (socket = accept(_socket, nullptr, nullptr)) >= 0;) {
        auto connection = std::make_unique<Connection>(socket, _tls.get());
        const std::string path = connection->ReadRequestedPath();
        if (const auto answer = AnswerTo(path)) {
            connection->Send(*answer);
        } else if (path == "/endless") {
            SendWithoutEnd(std::move(connection), "HTTP/1.0 200 OK\r\n\r\n", std::string(4096, 'x'));
        } else if (path == "/endless-headers") {
            SendWithoutEnd(std::move(connection), "HTTP/1.0 200 OK\r\n", "X-Filler: " + std::string(100, 'x') + "\r\n");
        } else {
            // Kept so that it stays open: destroying it would close the socket, and the client
            // would see an end instead of silence.
            _silentConnections.push_back(std::move(connection));
        }
    }
}

void LoopbackServer::SendWithoutEnd(std::unique_ptr<Connection> connection, std::string head, std::string filler) {
    // The thread owns the connection, which closes when the sending ends.
    _senders.emplace_back([connection = std::move(connection), head = std::move(head),
                           filler = std::move(filler)](const std::stop_token& stop) {
        // A send can block for good on a client that has stopped reading, where the loop cannot
        // see the stop request. The callback shuts the socket down from the stopping thread, which
        // makes that send fail.
        const std::stop_callback hangUp(stop, [&connection] { connection->Hang(); });
        // Far beyond any limit of a client's, but not so far that a client without one takes all the memory.
        constexpr std::size_t MOST_BYTES = std::size_t{256} << 20;
        bool open = connection->Send(head);
        // The cap is 268435456 bytes, or 65536 sends of the 4096-byte filler. The head is not
        // counted.
        for (std::size_t sent = 0; open && !stop.stop_requested() && sent < MOST_BYTES; sent += filler.size()) {
            open = connection->Send(filler);
        }
    });
}

} // namespace Testing
