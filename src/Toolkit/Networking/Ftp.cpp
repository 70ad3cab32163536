#include "Toolkit/Networking/Ftp.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"

#include <sstream>

namespace Ostrel::Common::Networking {

using namespace Engine;
using Command = FtpRequest::Command;

namespace {

constexpr int FILE_UNAVAILABLE = 550;

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line.substr(0, line.find('\r')));
    }
    return lines;
}

} // namespace

Ftp::Ftp(const std::string& host, std::string userName, std::string password)
    : _host(ToFtpHost(host)), _userName(std::move(userName)), _password(std::move(password)) {}

std::string Ftp::ValidatePath(const std::string& path, bool shouldEndWithSlash) {
    const std::string rooted = path.starts_with('/') ? path : '/' + path;
    return shouldEndWithSlash && !rooted.ends_with('/') ? rooted + '/' : rooted;
}

Task<FtpReply> Ftp::Ask(Command command, std::string path, std::string localFile) const {
    return Send({command, _host, _userName, _password, std::move(path), std::move(localFile)});
}

Task<bool> Ftp::IsFolderExist(std::string dirPath) const {
    const FtpReply reply = co_await Ask(Command::List, ValidatePath(dirPath, true));
    if (!reply.IsSuccess() && reply.refusal == 0) {
        throw IOException("Cannot tell whether the folder {} exists: {}", dirPath, reply.error);
    }
    co_return reply.refusal != FILE_UNAVAILABLE;
}

Task<bool> Ftp::CreateFolderAsync(std::string dirPath) const {
    const FtpReply reply = co_await Ask(Command::MakeFolder, ValidatePath(dirPath));
    if (reply.IsSuccess()) {
        Log::Info("Folder {} created successfully", dirPath);
    } else {
        Log::Error("Error creating folder {}: {}", dirPath, reply.error);
    }
    co_return reply.IsSuccess();
}

Task<std::vector<std::string>> Ftp::GetFileListAsync(std::string directoryPath) const {
    const FtpReply reply = co_await Ask(Command::List, ValidatePath(directoryPath));
    if (!reply.IsSuccess()) {
        Log::Error("Error retrieving file list from FTP: {}", reply.error);
        co_return {};
    }
    co_return LinesOf(reply.listing);
}

Task<bool> Ftp::UploadFileAsync(std::string from, std::string to) const {
    const FtpReply reply = co_await Ask(Command::Upload, ValidatePath(to), from);
    if (reply.IsSuccess()) {
        Log::Info("File {} uploaded successfully to {}", from, to);
    } else {
        Log::Error("Error uploading file {} to {}: {}", from, to, reply.error);
    }
    co_return reply.IsSuccess();
}

Task<bool> Ftp::DownloadFileAsync(std::string remoteFilePath, std::string localFilePath) const {
    const std::string address = _host + ValidatePath(remoteFilePath);
    const FtpReply reply = co_await Ask(Command::Download, ValidatePath(remoteFilePath), localFilePath);
    if (reply.IsSuccess()) {
        Log::Info("File downloaded successfully from {} to {}", address, localFilePath);
    } else {
        Log::Error("Error downloading file from {} to {}: {}", remoteFilePath, localFilePath, reply.error);
    }
    co_return reply.IsSuccess();
}

Task<bool> Ftp::DeleteFileAsync(std::string filePath) const {
    const FtpReply reply = co_await Ask(Command::Delete, ValidatePath(filePath));
    if (reply.IsSuccess()) {
        Log::Info("File deleted successfully: {}, Status: {}", filePath, reply.statusText);
    } else {
        Log::Error("Error deleting file: {}. Exception: {}", filePath, reply.error);
    }
    co_return reply.IsSuccess();
}

} // namespace Ostrel::Common::Networking
