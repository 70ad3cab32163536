/*
 * Tests the path, search, copy, delete, write and XML helpers on a real temporary folder. The
 * fixture builds a small tree under `game` with two awkward links, `At` turns a relative path into
 * the absolute one that the helpers get, and `Tree` lists what is there afterwards. Expected
 * messages are compared in full, so changing their wording breaks these tests.
 */
#include "Support/TestWorld.h"
#include "Toolkit/FileSystem/Directories.h"
#include "Toolkit/FileSystem/Files.h"
#include "Toolkit/FileSystem/Paths.h"
#include "Toolkit/FileSystem/Xml.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>
#include <unistd.h>

#include <climits>

using namespace Ostrel::Common;
using Engine::ArgumentException;
using testing::ElementsAre;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

namespace {

TEST(Paths, SplitsAndJoinsWithForwardSlashes) {
    struct Case {
        std::string path;
        std::optional<std::string> directory;
        std::string file;
    };
    // Backslashes become slashes, and blanks around the path and the file name go. A bare file
    // name has an empty directory, whereas the root and a blank path have none at all.
    for (const auto& [path, directory, file] : {Case{" a\\b\\ c.txt\t", "a/b", "c.txt"},
                                                {"/a", "/", "a"},
                                                {"a/b/", "a/b", ""},
                                                {"c.txt", "", "c.txt"},
                                                {"/", std::nullopt, ""},
                                                {" ", std::nullopt, ""}}) {
        EXPECT_EQ(Paths::GetDirectoryName(path), directory) << path;
        EXPECT_EQ(Paths::GetFileName(path), file) << path;
    }
    EXPECT_EQ(Paths::Combine("a/", "b\\c "), "a/b/c");
    // A part that starts with a slash discards those before it, and an empty part adds nothing.
    EXPECT_EQ(Paths::Combine({"a", "/b", "c", ""}), "/b/c");
}

struct FileSystemTest : testing::Test {
    FileSystemTest() {
        folder.Write("game/art/deep/icon[1].png", "deep");
        folder.Write("game/art/logo.png", "logo");
        folder.Write("game/code/main.cpp", "code");
        fs::create_directory(At("game/empty"));
        // Leads from `deep` back to `art`, so a walk that follows links would go round for ever.
        fs::create_directory_symlink("..", At("game/art/deep/up"));
        // A link to itself, which can never be resolved.
        fs::create_symlink("knot", At("game/code/knot"));
    }

    // Resolves links in the folder's own path, so that expected paths are spelled without them.
    std::string At(const std::string& path) const { return fs::canonical(folder.Path()) / path; }

    std::set<std::string> Tree(const std::string& path) const {
        std::set<std::string> tree;
        // Lists a linked directory but does not enter it, so entries below a directory prove that
        // it is a real one.
        for (const auto& entry : fs::recursive_directory_iterator(At(path))) {
            tree.insert(entry.path().lexically_relative(At(path)));
        }
        return tree;
    }

    Testing::TemporaryFolder folder;
};

TEST_F(FileSystemTest, FindsAFileOrTheDirectoryAroundADirectory) {
    using File = Files::FindResult;
    using Directory = Directories::FindResult;
    const std::string game = At("game");
    // The picture in `art` is found before the one deeper down in `art/deep`.
    EXPECT_TRUE(Files::Find(game, "*.png") == File(At("game/art/logo.png")));
    // Only `*` and `?` are wildcards. The brackets stand for themselves.
    EXPECT_TRUE(Files::Find(game, "ico?[1].png") == File(At("game/art/deep/icon[1].png")));
    // The match is `art/deep`, but the result is the directory that contains it.
    EXPECT_TRUE(Directories::Find(game, "d*p") == Directory(At("game/art")));

    // A directory does not count as a file, nor a file as a directory. The empty results differ
    // too: none for files, an empty path for directories.
    EXPECT_TRUE(Files::Find(game, "art") ==
                File(std::nullopt, false, "File [art] not found within at path [" + game + "]"));
    EXPECT_TRUE(Directories::Find(game, "*.png") == Directory("", false, "Directory not found at [" + game + "]"));
}

TEST_F(FileSystemTest, ClimbsNoHigherThanItIsAllowedTo) {
    fs::create_directories(At("game/empty/inner"));
    // The slash at the end must not cost a step: one step up is `empty`, two are `game`, from
    // where `code/main.cpp` can be found.
    const std::string start = At("game/empty/inner/");
    EXPECT_EQ(Files::Find(start, "main.cpp", 2).Result(), At("game/code/main.cpp"));
    // The largest possible limit must not overflow, and the climb ends at the first match.
    EXPECT_EQ(Directories::Find(start, "code", UINT_MAX).Result(), At("game"));

    EXPECT_TRUE(Files::Find(start, "main.cpp", 1) ==
                Files::FindResult(
                    "", false, "File [main.cpp] not found within at path [" + start + "] with upwards depth of [1]"));
    EXPECT_EQ(Directories::Find(start, "code", 1).Message(),
              "Directory not found at [" + start + "] and within [1] steps upwards");
}

TEST_F(FileSystemTest, ChecksTheArgumentsInOrder) {
    for (const auto& find : std::vector<std::function<void(std::string, std::string)>>{
             [](auto location, auto pattern) { Files::Find(location, pattern, 0); },
             [](auto location, auto pattern) { Directories::Find(location, pattern, 0); }}) {
        // Each call has fewer faults than the one before: a blank pattern is reported ahead of a
        // missing directory, and that ahead of a depth of 0.
        EXPECT_THAT([&] { find("nowhere", " "); },
                    ThrowsMessage<ArgumentException>("Invalid arguments: location -> [nowhere], pattern -> [ ]"));
        EXPECT_THAT([&] { find("nowhere", "*"); },
                    ThrowsMessage<DirectoryNotFoundException>("Directory [nowhere] doesn't exist"));
        EXPECT_THROW(find(At("game"), "*"), Engine::OutOfRangeException);
    }
}

TEST_F(FileSystemTest, ADirectorySearchReportsADeniedAccess) {
    // Opens the folder to everyone, since the search may run as another user who has to get in.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(At("game/empty"), fs::perms::none);
    const auto search = [&] {
        // Nothing is denied to the superuser.
        constexpr uid_t NOBODY = 65534;
        // The search runs in a child process, so giving up the superuser's rights there does not
        // touch the other tests. The exit code carries the answer back.
        const bool isOrdinaryUser = geteuid() != 0 || setuid(NOBODY) == 0;
        _exit(isOrdinaryUser && Directories::Find(At("game"), "x").Message() == "UnauthorizedAccessException" ? 0 : 1);
    };
    EXPECT_EXIT(search(), testing::ExitedWithCode(0), "");
    fs::permissions(At("game/empty"), fs::perms::all);
}

TEST(Files, FindsInTheAssetsAndTheirPlugins) {
    const Testing::TestWorld world;
    world.WriteAsset("settings.xml", "");
    world.WriteAsset("Plugins/Android/settings.xml", "");
    // Both files have the same name, so the search in the assets has to prefer the one outside the
    // plugins.
    EXPECT_THAT(*Files::FindInAssets("settings.xml").Result(), testing::Not(testing::HasSubstr("Plugins")));
    EXPECT_THAT(*Files::FindInPlugins("settings.xml").Result(), testing::EndsWith("/Plugins/Android/settings.xml"));
}

TEST_F(FileSystemTest, CopiesATreeWithoutGoingRoundItsLinks) {
    fs::create_directory(At("copy"));
    // Leads from the source into the target. Following it would copy the copy into itself, so it
    // is missing from the result.
    fs::create_directory_symlink(At("copy"), At("game/to the copy"));
    // A link to a directory elsewhere in the source arrives as a real directory with its files,
    // while `up`, which leads back to a directory around it, is left out.
    fs::create_directory_symlink("../code", At("game/art/shared"));
    Directories::Copy(At("game"), At("copy/"));
    EXPECT_THAT(Tree("copy"),
                ElementsAre("art", "art/deep", "art/deep/icon[1].png", "art/logo.png", "art/shared", "art/shared/knot",
                            "art/shared/main.cpp", "code", "code/knot", "code/main.cpp", "empty"));
    EXPECT_EQ(folder.Read("copy/art/shared/main.cpp"), "code");

    // `code2` begins with the name of the source but lies beside it, so comparing the paths as
    // plain text would wrongly refuse it.
    Directories::Copy(At("game/code"), At("game/code2"));
    EXPECT_EQ(Tree("game/code2"), Tree("game/code"));
}

TEST_F(FileSystemTest, ARefusedCopyTouchesNothing) {
    fs::create_directory_symlink("game", At("alias"));
    const std::set<std::string> before = Tree("");
    // The source itself, a directory inside it, one inside that does not exist yet, and one that
    // is inside only once the link is resolved.
    for (const char* target : {"game", "game/empty", "game/new/deeper", "alias/new"}) {
        EXPECT_THROW(Directories::Copy(At("game/"), At(target)), ArgumentException) << target;
    }
    EXPECT_THROW(Directories::Copy(At("nowhere"), At("game/empty")), DirectoryNotFoundException);
    // Unlike the empty target in the test above, `art` has contents, and nothing is merged into
    // it.
    EXPECT_THROW(Directories::Copy(At("game/code"), At("game/art")), fs::filesystem_error);
    EXPECT_EQ(Tree(""), before);
}

TEST_F(FileSystemTest, DeletesContentsOnlyWhenAskedTo) {
    // Without the flag a directory that has contents stays.
    EXPECT_THROW(Directories::Delete(At("game/art/deep"), false), fs::filesystem_error);
    Directories::Delete(At("game\\art\\deep"), true);
    // Deleting what is already gone is no error.
    Directories::Delete(At("game/art/deep"), true);
    // A path to a file is passed over. That `logo.png` is still there also shows that deleting
    // `deep` did not go through its link to `art`.
    Directories::Delete(At("game/art/logo.png"), true);
    EXPECT_THAT(Tree("game/art"), ElementsAre("logo.png"));
}

TEST_F(FileSystemTest, WritesTextsAndCreatesTheirDirectoryOnlyWhenReplacing) {
    EXPECT_THROW(Files::WriteAllText(At("new/note.txt"), "text"), DirectoryNotFoundException);
    Files::ReplaceAllText(At("new\\deeper"), "note.txt", "a long text");
    // The shorter text has to replace the longer one entirely. Writing over its start would leave
    // "shortg text".
    Files::WriteAllText(At("new/deeper/note.txt"), "short");
    EXPECT_EQ(folder.Read("new/deeper/note.txt"), "short");

    // This device can be opened, but writing to it fails as on a full disk, so the error must be
    // noticed after opening.
    EXPECT_THROW(Files::WriteAllText("/dev/full", "text"), Engine::IOException);
    EXPECT_THROW(Files::ReplaceAllText("/", "text"), Engine::InvalidOperationException);
    EXPECT_THAT([&] { Files::ReplaceAllText(At("new/"), "text"); },
                ThrowsMessage<ArgumentException>("File name is null or empty. Path: " + At("new/")));
}

TEST_F(FileSystemTest, LoadsAnXmlDocumentOrPreparesANewOne) {
    folder.Write("good.xml", R"(<manifest package="game"/>)");
    folder.Write("bad.xml", "<manifest>");
    EXPECT_STREQ(Xml::GetOrCreate(At("good.xml"))->child("manifest").attribute("package").value(), "game");
    EXPECT_THROW(Xml::GetOrCreate(At("bad.xml")), Engine::DataException);

    // Only the directory is created. The document stays in memory, and no file appears until
    // someone saves it.
    EXPECT_FALSE(Xml::GetOrCreate(At("new/fresh.xml"))->first_child());
    EXPECT_TRUE(fs::is_empty(At("new")));
    // A bare file name has no directory to prepare, so it is refused with the path as the message.
    EXPECT_THAT([] { Xml::GetOrCreate("bare.xml"); }, ThrowsMessage<DirectoryNotFoundException>("bare.xml"));
}

} // namespace
