#pragma once

#include "Toolkit/Networking/FtpTransfer.h"

#include <vector>

namespace Ostrel::Common::Networking {

/// A client for one FTP server. Its operations never block a frame, complete on the main loop even if the client is
/// gone by then, and write what happened to the log. Paths start at the host address; an empty one is that folder.
class Ftp {
public:
    /// Throws `ArgumentException` unless the host is an "ftp" or "ftps" address. A login written into it is dropped.
    Ftp(const std::string& host, std::string userName, std::string password);

    /// False only if the server answers 550. Fails with `IOException` if the server cannot be asked.
    Engine::Task<bool> IsFolderExist(std::string dirPath) const;

    // These never fail: they log an error and give false, or no names.
    Engine::Task<bool> CreateFolderAsync(std::string dirPath) const;
    /// The names in a folder, or the name of the file that the path names.
    Engine::Task<std::vector<std::string>> GetFileListAsync(std::string directoryPath) const;
    Engine::Task<bool> UploadFileAsync(std::string from, std::string to) const;
    /// If it does not succeed, the local file is as it was.
    Engine::Task<bool> DownloadFileAsync(std::string remoteFilePath, std::string localFilePath) const;
    Engine::Task<bool> DeleteFileAsync(std::string filePath) const;

private:
    static std::string ValidatePath(const std::string& path, bool shouldEndWithSlash = false);
    Engine::Task<FtpReply> Ask(FtpRequest::Command command, std::string path, std::string localFile = "") const;

    std::string _host;
    std::string _userName;
    std::string _password;
};

} // namespace Ostrel::Common::Networking
