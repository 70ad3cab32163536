#pragma once

#include "Engine/Tasks/Task.h"

#include <string>

namespace Ostrel::Common::Networking {

/// One thing to ask of an FTP server.
struct FtpRequest {
    enum class Command { List, MakeFolder, Delete, Upload, Download };

    Command command;
    /// As `ToFtpHost` gives it.
    std::string host;
    std::string userName;
    std::string password;
    /// Begins with "/". It is taken letter by letter, never as a part of an address.
    std::string path;
    std::string localFile;
};

struct FtpReply {
    /// Empty after a success. It never holds the password.
    std::string error;
    /// The code of the server's answer if it accepted the login and then refused the request; otherwise 0.
    int refusal = 0;
    /// The last line that the server answered after the login.
    std::string statusText;
    std::string listing;

    bool IsSuccess() const { return error.empty(); }
};

/// The address without a login in it and without one trailing "/". Throws `ArgumentException` unless it is an "ftp" or
/// "ftps" address.
std::string ToFtpHost(const std::string& address);

/// Carries the request out on a connection and a thread of its own, and completes on the main loop. A failure is a
/// reply like any other. A download replaces the local file only once it is whole.
Engine::Task<FtpReply> Send(FtpRequest request);

} // namespace Ostrel::Common::Networking
