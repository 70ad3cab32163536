#include "Engine/Core/Exceptions.h"
#include "Support/LoopbackServer.h"
#include "Support/TestWorld.h"
#include "Toolkit/Networking/Ftp.h"

#include <gmock/gmock.h>

#include <random>
#include <thread>

using namespace Engine;
using namespace std::chrono_literals;
using Ostrel::Common::Networking::Ftp;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

/// Polls for a minute at most.
void WaitFor(const std::function<bool()>& condition) {
    for (int attempts = 0; !condition(); ++attempts) {
        if (attempts == 30'000) {
            throw TimeoutException("The wait has not ended");
        }
        std::this_thread::sleep_for(2ms);
    }
}

/// A real server on the folder "remote", and a client that is logged in to it.
struct FtpTest : testing::Test {
    FtpTest() {
        fs::create_directory(Local("remote"));
        const fs::path script = Testing::SourceFolder() / "tests/Toolkit/Networking/ftp_server.py";
        server.reset(
            popen(fmt::format("'{}' '{}' '{}'", script.string(), Local("remote"), Local("port")).c_str(), "we"));
        WaitFor([&] { return folder.Contains("port"); });
        address = "127.0.0.1:" + folder.Read("port");
        ftp.emplace("ftp://" + address + "/", "tester", "s3cret");
    }

    ~FtpTest() override { EXPECT_EQ(world.Log().Count("s3cret"), 0); }

    template <class T>
    T Await(const Task<T>& task) {
        WaitFor([&] {
            world.Step();
            return task.IsCompleted();
        });
        return task.GetResult();
    }

    std::string Local(const std::string& name) const { return folder.Path() / name; }

    void ExpectEveryOperationToFail(const Ftp& client, const std::string& path) {
        folder.Write("kept", "mine");
        EXPECT_THROW(Await(client.IsFolderExist(path)), IOException);
        EXPECT_FALSE(Await(client.CreateFolderAsync(path)));
        EXPECT_THAT(Await(client.GetFileListAsync(path)), IsEmpty());
        EXPECT_FALSE(Await(client.UploadFileAsync(Local("kept"), path)));
        EXPECT_FALSE(Await(client.DownloadFileAsync(path, Local("kept"))));
        EXPECT_FALSE(Await(client.DeleteFileAsync(path)));
        EXPECT_EQ(folder.Read("kept"), "mine");
        EXPECT_EQ(world.Log().Count("s3cret"), 0);
        EXPECT_THAT(world.Log().TakeErrors(),
                    ElementsAre(StartsWith("Error creating folder " + path),
                                StartsWith("Error retrieving file list from FTP: "),
                                StartsWith("Error uploading file " + Local("kept") + " to " + path + ": "),
                                StartsWith("Error downloading file from " + path + " to " + Local("kept") + ": "),
                                StartsWith("Error deleting file: " + path + ". Exception: ")));
    }

    Testing::TestWorld world;
    Testing::TemporaryFolder folder;
    std::unique_ptr<FILE, int (*)(FILE*)> server{nullptr, pclose};
    std::string address;
    std::optional<Ftp> ftp;
};

TEST_F(FtpTest, CarriesABinaryFileThereAndBackUnderAnyName) {
    std::string bytes("\r\n\0\n\r\xff", 6);
    std::generate_n(std::back_inserter(bytes), 1'000'000, std::mt19937());
    folder.Write("original", bytes);
    const std::string name = "ünï #1?%41;type=a";
    const std::string path = "my games/" + name;

    EXPECT_FALSE(Await(ftp->IsFolderExist("my games")));
    EXPECT_TRUE(Await(ftp->CreateFolderAsync("my games")));
    EXPECT_TRUE(Await(ftp->IsFolderExist("/my games/")));
    EXPECT_TRUE(Await(ftp->UploadFileAsync(Local("original"), path)));
    EXPECT_TRUE(folder.Read("remote/" + path) == bytes);
    EXPECT_THAT(Await(ftp->GetFileListAsync("")), ElementsAre("my games"));
    EXPECT_THAT(Await(ftp->GetFileListAsync("my games")), ElementsAre(name));
    EXPECT_THAT(Await(ftp->GetFileListAsync(path)), ElementsAre(name));
    EXPECT_TRUE(Await(ftp->DownloadFileAsync(path, Local("copy"))));
    EXPECT_TRUE(folder.Read("copy") == bytes);
    EXPECT_TRUE(Await(ftp->DeleteFileAsync(path)));
    EXPECT_THAT(Await(ftp->GetFileListAsync("my games")), IsEmpty());

    EXPECT_THAT(world.Log().TakeErrors(), IsEmpty());
    EXPECT_THAT(world.Log().Messages(LogType::Log),
                ElementsAre("Folder my games created successfully",
                            "File " + Local("original") + " uploaded successfully to " + path,
                            "File downloaded successfully from ftp://" + address + "/" + path + " to " + Local("copy"),
                            "File deleted successfully: " + path + ", Status: 250 File removed."));
}

TEST_F(FtpTest, ListsAFolderOrTheOneFileThatAPathNames) {
    folder.Write("remote/docs/read me.txt", "");
    folder.Write("remote/docs/deeper/inside", "");
    for (const char* path : {"docs", "/docs/"}) {
        EXPECT_THAT(Await(ftp->GetFileListAsync(path)), testing::UnorderedElementsAre("read me.txt", "deeper")) << path;
    }
    EXPECT_THAT(Await(ftp->GetFileListAsync("docs/read me.txt")), ElementsAre("read me.txt"));
    EXPECT_THAT(Await(ftp->GetFileListAsync("/docs/deeper/inside")), ElementsAre("inside"));
    EXPECT_THAT(world.Log().TakeErrors(), IsEmpty());
}

TEST_F(FtpTest, AListingLongerThanAMebibyteFailsAndIsNotKept) {
    // Each name is as long as a name can be, so that a few thousand lines of a listing come to a mebibyte.
    const auto write = [&](int from, int to) {
        for (int index = from; index < to; ++index) {
            folder.Write(fmt::format("remote/long/{:0>255}", index), "");
        }
    };
    write(0, 4'000);
    EXPECT_EQ(Await(ftp->GetFileListAsync("long")).size(), 4'000);
    write(4'000, 4'100);
    EXPECT_EQ(Await(ftp->GetFileListAsync("long")).size(), 0);
    EXPECT_THAT(world.Log().TakeErrors(),
                ElementsAre("Error retrieving file list from FTP: The listing is longer than 1048576 bytes"));
}

TEST_F(FtpTest, AHostMayNameAFolderAndItsLoginIsNeitherUsedNorLogged) {
    folder.Write("remote/base/file", "text");
    const auto client = [&] { return Ftp("ftp://other:s3cret2@" + address + "/base", "tester", "s3cret"); };
    const Task<bool> download = client().DownloadFileAsync("file", Local("copy"));
    const Task<bool> creation = client().CreateFolderAsync("new/");
    EXPECT_TRUE(Await(download) && Await(creation));
    EXPECT_TRUE(folder.Contains("remote/base/new"));
}

TEST_F(FtpTest, OnlyARefusalWith550MeansThatThereIsNoSuchFolder) {
    folder.Write("remote/busy/file", "");
    EXPECT_TRUE(Await(ftp->IsFolderExist("")));
    EXPECT_TRUE(Await(ftp->IsFolderExist("busy")));
    EXPECT_FALSE(Await(ftp->IsFolderExist("busy/file")));
}

TEST_F(FtpTest, WhatIsMissingOrBreaksOffChangesNothingOnEitherSide) {
    folder.Write("remote/cut", "only the start of this file arrives");
    folder.Write("local/kept", "mine");
    for (const char* path : {"missing", "cut", "/"}) {
        EXPECT_FALSE(Await(ftp->DownloadFileAsync(path, Local("local/kept")))) << path;
    }
    for (const char* file : {"missing", "local"}) {
        EXPECT_FALSE(Await(ftp->UploadFileAsync(Local(file), "cut"))) << file;
    }
    EXPECT_FALSE(Await(ftp->DeleteFileAsync("missing")));
    EXPECT_FALSE(Await(ftp->CreateFolderAsync("cut")));
    EXPECT_THAT(Await(ftp->GetFileListAsync("missing")), IsEmpty());

    EXPECT_EQ(world.Log().TakeErrors().size(), 8);
    EXPECT_EQ(folder.Read("remote/cut"), "only the start of this file arrives");
    EXPECT_EQ(folder.Read("local/kept"), "mine");
    EXPECT_EQ(std::distance(fs::directory_iterator(Local("local")), {}), 1);
}

TEST_F(FtpTest, EverythingFailsWithAWrongPasswordALineBreakOrNoServer) {
    folder.Write("remote/victim", "");
    ExpectEveryOperationToFail(Ftp("ftp://" + address, "tester", "not s3cret"), "victim");
    ExpectEveryOperationToFail(Ftp("ftp://" + address, "tester", "s3cret\r\nDELE victim"), "victim");
    ExpectEveryOperationToFail(*ftp, "x\r\nDELE victim");
    EXPECT_TRUE(folder.Contains("remote/victim"));

    server.reset();
    ExpectEveryOperationToFail(*ftp, "victim");
}

TEST(Ftp, AcceptsOnlyFtpAddresses) {
    for (const char* host : {"", "/", "example.org", "file:///etc", "http://user:s3cret@example.org"}) {
        EXPECT_THAT([&] { Ftp(host, "", ""); },
                    testing::ThrowsMessage<ArgumentException>(testing::Not(testing::HasSubstr("s3cret"))))
            << host;
    }
}

TEST(Ftp, ASilentServerHoldsUpNeitherTheFramesNorTheEnd) {
    // A web server waits for the client to speak first, and so does an FTP client for the server.
    const Testing::LoopbackServer server;
    Testing::TestWorld world;
    const auto start = std::chrono::steady_clock::now();
    const Task<bool> check = Ftp("ftp" + server.Url("").substr(4), "", "").IsFolderExist("");
    std::this_thread::sleep_for(100ms);
    world.Step(10);
    EXPECT_FALSE(check.IsCompleted());
    world.Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

} // namespace
