#include "Toolkit/Networking/FtpTransfer.h"

#include "Engine/Core/Exceptions.h"
#include "Engine/Tasks/Waits.h"
#include "Events/Utility/UniqueIdentifier/UniqueIdentifier.h"
#include "Toolkit/WhiteSpace.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <future>
#include <thread>

namespace Ostrel::Common::Networking {

namespace fs = std::filesystem;
using Engine::ArgumentException;
using Engine::IOException;

namespace {

/// How long a server may stay silent, at any step.
constexpr long PATIENCE_SECONDS = 60;
constexpr long FIRST_REFUSAL_CODE = 400;
constexpr std::string_view LOGGED_IN = "230";
/// A listing is kept in memory, so a server that lists without end is cut off here. It holds tens of thousands of
/// names.
constexpr std::size_t MOST_LISTING_BYTES = std::size_t{1} << 20;

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// A line break would end the command and begin another.
void RefuseControlCharacters(std::string_view text, std::string_view what) {
    if (std::ranges::any_of(text, [](unsigned char letter) { return std::iscntrl(letter); })) {
        throw ArgumentException("The {} holds a control character", what);
    }
}

std::string PercentEncode(std::string_view path) {
    std::string encoded;
    for (const unsigned char letter : path) {
        const bool isPlain = letter == '/' || (letter < 0x80 && std::isalnum(letter));
        encoded += isPlain ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    return encoded;
}

Owned<FILE, std::fclose> Open(const fs::path& path, const char* mode) {
    Owned<FILE, std::fclose> file(std::fopen(path.c_str(), mode));
    if (!file) {
        const char* reason = std::strerror(errno);
        throw IOException("Cannot open {}: {}", path.string(), reason);
    }
    return file;
}

/// One request on its way through libcurl. It blocks, and throws what goes wrong.
class Transfer {
public:
    Transfer(const FtpRequest& request, FtpReply& reply, std::stop_token stop)
        : _request(request), _reply(reply), _stop(std::move(stop)) {}

    void Run() {
        RefuseControlCharacters(_request.path, "path");
        RefuseControlCharacters(_request.userName + _request.password, "login");
        switch (_request.command) {
        case FtpRequest::Command::List: return List();
        case FtpRequest::Command::MakeFolder: return CommandInParentFolder("MKD");
        case FtpRequest::Command::Delete: return CommandInParentFolder("DELE");
        case FtpRequest::Command::Upload: return Upload();
        case FtpRequest::Command::Download: return Download();
        }
    }

private:
    void List() {
        Set(CURLOPT_DIRLISTONLY, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnListing);
        Set(CURLOPT_WRITEDATA, this);
        if (_request.path.ends_with('/')) {
            return Perform(_request.path);
        }
        // Named from the folder that holds it, since it may be a file, which then lists as itself.
        const std::size_t nameStart = _request.path.rfind('/') + 1;
        Set(CURLOPT_CUSTOMREQUEST, ("NLST " + _request.path.substr(nameStart)).c_str());
        Perform(_request.path.substr(0, nameStart));
    }

    void CommandInParentFolder(const std::string& command) {
        const std::string path = _request.path.substr(0, _request.path.find_last_not_of('/') + 1);
        const std::size_t nameStart = path.rfind('/') + 1;
        const Owned<curl_slist, curl_slist_free_all> commands(
            curl_slist_append(nullptr, (command + ' ' + path.substr(nameStart)).c_str()));
        Set(CURLOPT_NOBODY, 1L);
        Set(CURLOPT_POSTQUOTE, commands.get());
        Perform(path.substr(0, nameStart));
    }

    void Upload() {
        // Asked first, because it refuses a folder, which can be opened.
        const auto size = static_cast<curl_off_t>(fs::file_size(_request.localFile));
        const auto file = Open(_request.localFile, "rbe");
        Set(CURLOPT_UPLOAD, 1L);
        Set(CURLOPT_INFILESIZE_LARGE, size);
        Set(CURLOPT_READDATA, file.get());
        Perform(FilePath());
    }

    void Download() {
        const fs::path partial = fs::path(_request.localFile)
                                     .replace_filename(Trelvik::Utility::UniqueIdentifier::UniqueIdentifier::NewGuid());
        try {
            auto file = Open(partial, "wbe");
            Set(CURLOPT_WRITEDATA, file.get());
            Perform(FilePath());
            if (std::fclose(file.release()) != 0) {
                throw IOException("Cannot write {}", _request.localFile);
            }
            fs::rename(partial, _request.localFile);
        } catch (...) {
            std::remove(partial.c_str());
            throw;
        }
    }

    const std::string& FilePath() const {
        return _request.path.ends_with('/') ? throw ArgumentException("The path names no file") : _request.path;
    }

    void Perform(const std::string& path) {
        Set(CURLOPT_URL, (_request.host + PercentEncode(path)).c_str());
        Set(CURLOPT_PROTOCOLS_STR, "ftp,ftps");
        if (!_request.userName.empty()) {
            Set(CURLOPT_USERNAME, _request.userName.c_str());
            Set(CURLOPT_PASSWORD, _request.password.c_str());
        }
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_CONNECTTIMEOUT, PATIENCE_SECONDS);
        Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, PATIENCE_SECONDS);
        Set(CURLOPT_LOW_SPEED_TIME, PATIENCE_SECONDS);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_ERRORBUFFER, _reason.data());
        Set(CURLOPT_HEADERFUNCTION, &Transfer::OnAnswer);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
        Set(CURLOPT_XFERINFODATA, this);
        Set(CURLOPT_NOPROGRESS, 0L);

        const CURLcode result = curl_easy_perform(_curl.get());
        _reply.statusText = _lastAnswer;
        if (_isListingTooLong) {
            _reply.listing.clear();
            throw IOException("The listing is longer than {} bytes", MOST_LISTING_BYTES);
        }
        if (result != CURLE_OK) {
            const int code = std::atoi(_lastAnswer.c_str());
            _reply.refusal = code >= FIRST_REFUSAL_CODE ? code : 0;
            throw IOException(_reply.refusal ? _lastAnswer : _reason[0] ? _reason.data() : curl_easy_strerror(result));
        }
    }

    void Set(CURLoption option, auto value) {
        if (const CURLcode result = curl_easy_setopt(_curl.get(), option, value); result != CURLE_OK) {
            throw IOException(curl_easy_strerror(result));
        }
    }

    /// Returning less than it was handed stops libcurl.
    static std::size_t OnListing(char* data, std::size_t /*itemSize*/, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (size > MOST_LISTING_BYTES - transfer._reply.listing.size()) {
            transfer._isListingTooLong = true;
            return 0;
        }
        transfer._reply.listing.append(data, size);
        return size;
    }

    static std::size_t OnAnswer(char* data, std::size_t /*itemSize*/, std::size_t size, void* self) {
        // What is said before the login has been accepted is not kept, since it may quote the password.
        const std::string line(data, size);
        if (std::string& last = static_cast<Transfer*>(self)->_lastAnswer;
            !last.empty() || line.starts_with(LOGGED_IN)) {
            last = IsBlank(line) ? last : Trim(line);
        }
        return size;
    }

    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(self)->_stop.stop_requested() ? 1 : 0;
    }

    const FtpRequest& _request;
    FtpReply& _reply;
    std::stop_token _stop;
    std::string _lastAnswer;
    bool _isListingTooLong = false;
    std::array<char, CURL_ERROR_SIZE> _reason{};
    /// Last, because it still uses the others as it says goodbye to the server.
    Owned<CURL, curl_easy_cleanup> _curl{curl_easy_init()};
};

FtpReply CarryOut(std::stop_token stop, const FtpRequest& request) {
    FtpReply reply;
    try {
        Transfer(request, reply, std::move(stop)).Run();
    } catch (const std::exception& error) {
        reply.error = error.what();
    }
    return reply;
}

} // namespace

std::string ToFtpHost(const std::string& address) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    const auto read = [&](CURLUPart part) {
        char* text = nullptr;
        curl_url_get(url.get(), part, &text, 0);
        const Owned<char, curl_free> owned(text);
        return std::string(text ? text : "");
    };
    // The message leaves the address out, since there may be a password in it.
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
        (read(CURLUPART_SCHEME) != "ftp" && read(CURLUPART_SCHEME) != "ftps")) {
        throw ArgumentException("The host must be an address that begins with ftp:// or ftps://");
    }
    for (const CURLUPart part :
         {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS, CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
        curl_url_set(url.get(), part, nullptr, 0);
    }
    std::string host = read(CURLUPART_URL);
    if (host.ends_with('/')) {
        host.pop_back();
    }
    return host;
}

Engine::Task<FtpReply> Send(FtpRequest request) {
    std::packaged_task work(CarryOut);
    std::future<FtpReply> reply = work.get_future();
    // When the application ends first, this coroutine is dropped, which stops the thread and joins it.
    const std::jthread worker(std::move(work), std::move(request));
    co_await Engine::WaitUntil(
        [&reply] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_return reply.get();
}

} // namespace Ostrel::Common::Networking
