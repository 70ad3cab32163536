/*
 * Runs the save system inside a simulated game world and checks what it keeps on the disk. The
 * tests change records through an IProgressManager and have them written by ending a frame,
 * pausing or quitting. Many then launch a new run on the same data folder and compare the loaded
 * records, the raw files and the logged errors. The fixture holds the world and a pointer to the
 * current run's manager, and its helpers plant files, start runs and put faults on disk calls. The
 * fault tests repeat a commit with the break one call later each time, so that the points between
 * its steps are tried in turn.
 */
#include "Engine/Core/Build.h"
#include "Engine/Core/Fields.h"
#include "Services/AppCallbacks/AppCallbacksProvider.h"
#include "Services/SaveProgress/LocalJsonProgressContainer.h"
#include "Services/SaveProgress/ProgressManager.h"
#include "Support/FullDisk.h"
#include "Support/StartUp.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

using namespace Engine;
using namespace Trelvik;
using namespace Trelvik::SaveProgress;
using testing::AllOf;
using testing::Contains;
using Testing::DiskCall;
using Testing::DiskFault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Has no fields of its own: it exists so that a Hero can refer to a config, which is stored as the
// config's Guid text or as null.
struct SkinConfig final : Configs::Config {};

// Stored as a number, so the order of the names is part of the file format: Captain is written as
// 1.
enum class Rank { Recruit, Captain };

struct Hero {
    // The names given here are the keys in the JSON, and the order of the Add calls is the order
    // in which they are written.
    static void Describe(Fields<Hero>& fields) {
        fields.Add("Rank", &Hero::rank);
        fields.Add("Skin", &Hero::skin);
    }

    Rank rank = Rank::Recruit;
    Ref<SkinConfig> skin;
};

struct Camp {
    static void Describe(Fields<Camp>& fields) {
        fields.Add("Level", &Camp::level);
        fields.Add("Gold", &Camp::gold);
        fields.Add("Name", &Camp::name);
        fields.Add("Heroes", &Camp::heroes);
    }

    // The tests tell a record started anew by this 1, so they store other levels where the two
    // must be told apart.
    int level = 1;
    // A record without a Gold field keeps this value after loading.
    double gold = 50;
    std::string name;
    std::vector<Hero> heroes;
};

REGISTER_TYPE(SkinConfig, Configs::Config);
REGISTER_TYPE(Camp);

struct SaveProgressTest : testing::Test {
    // The Guid "red" is the text by which Hero::skin is stored and found again.
    static constexpr std::string_view CONFIGS = R"({"class": "SkinConfig", "Guid": {"Value": "red"}})";

    // A test body begins with a run already started on the data folder. A test that plants files
    // calls Launch() again to have a start that meets them.
    SaveProgressTest() { Launch(); }

    /// The calls on the save folder and what is in it, which are the ones that a fault of these tests breaks off.
    static bool InSaves(const DiskCall& call) { return call.path.generic_string().find("/Saves") != std::string::npos; }

    /// From now on, the calls on the save folder go as the fault says.
    DiskFault& BreakSaves(DiskFault fault) {
        // A fault that brings its own filter replaces this one, so that filter has to name the
        // save folder itself if it wants to be limited to it.
        fault.only = fault.only ? fault.only : InSaves;
        // The result refers to the fault that the disk holds, so a test can read `happened` and
        // `killed` from it after the calls it is meant for.
        return world.Host().disk.Break(std::move(fault));
    }

    /// Starts a run whose save container meets the fault from its first call on the save folder, and gives the fault.
    DiskFault& LaunchBroken(DiskFault fault) {
        // Comes before the restart, so that records still pending in the old run cannot reach the
        // files that the test has laid out for the new one.
        saves->DisableSaves();
        world.Restart();
        // Filled in by the callback, which has to run before StartServices returns, as the pointer
        // is dereferenced at the end.
        DiskFault* broken = nullptr;
        Testing::StartServices<LocalJsonProgressContainer, ProgressManager>(
            world, CONFIGS, [&](Container&) { broken = &BreakSaves(std::move(fault)); });
        world.GetContainer().Inject(*world.Add<AppCallbacks::AppCallbacksProvider>());
        // The manager belongs to the container of one run, so the pointer is taken anew after each
        // restart.
        saves = &world.GetContainer().Resolve<IProgressManager>();
        return *broken;
    }

    /// Leaves what a kill after a commit's journal, and before its renames, leaves: the records at `before` beside
    /// their new copies at `after`.
    void LeaveJournal(const std::vector<std::string>& keys, int before, int after, const std::string& journal) {
        // Doubled braces are how fmt writes a single one: with `before` = 1 the record reads
        // {"Level": 1}.
        for (const std::string& key : keys) {
            world.Data().Write("Saves/" + key + ".json", fmt::format(R"({{"Level": {}}})", before));
            world.Data().Write("Saves/" + key + ".json.tmp", fmt::format(R"({{"Level": {}}})", after));
        }
        // The journal's text is passed in rather than built from `keys`, so a test can name keys
        // that have no new copy or leave a journal that is no list.
        world.Data().Write("Saves/Commit.journal", journal);
    }

    /// Starts a run on what is in the data folder now, without letting the running one write anything more.
    void Launch(std::string_view configs = CONFIGS) {
        // Null only during the constructor's call, when there is no earlier run to silence.
        if (saves) {
            saves->DisableSaves();
        }
        world.Restart();
        Testing::StartServices<LocalJsonProgressContainer, ProgressManager>(world, configs);
        world.GetContainer().Inject(*world.Add<AppCallbacks::AppCallbacksProvider>());
        saves = &world.GetContainer().Resolve<IProgressManager>();
    }

    /// Ends the frame, which writes what it has saved.
    void EndFrame() { world.Step(); }

    // Reads the disk directly, past the records that the manager holds in memory.
    std::string File(const std::string& name) const { return world.Data().Read("Saves/" + name); }
    bool HasFile(const std::string& name) const { return world.Data().Contains("Saves/" + name); }
    // Parses the stored file without the manager, so it shows what has been written, not what a
    // later write would hold. A file without a record throws instead of giving a level that could
    // pass for a real one.
    int StoredLevel(const std::string& key) const {
        const auto camp = JsonSerializer().Deserialize<Camp>(File(key + ".json"));
        return camp ? camp->level : throw KeyNotFoundException("{}.json holds no record", key);
    }
    /// The record of a key, which the test requires: a missing one fails it with the key.
    std::shared_ptr<Camp> Found(const std::string& key) const {
        auto camp = saves->TryGet<Camp>(key);
        return camp ? camp : throw KeyNotFoundException("There is no record of {}", key);
    }

    Testing::TestWorld world;
    // Points to the manager of the latest run and is not owned here. Services captured before a
    // Launch() are not those of the new run.
    IProgressManager* saves = nullptr;
};

TEST_F(SaveProgressTest, OnlyTheRunThatCreatesTheManagersRecordIsTheFirstLaunch) {
    EXPECT_TRUE(saves->FirstLaunch());
    // No frame has ended yet, so this file was written by the start itself. Debug builds indent
    // the text by two spaces and others write it compactly.
    EXPECT_EQ(File("Saves.json"), IS_DEBUG_BUILD ? "{\n  \"Version\": 0\n}" : R"({"Version":0})");
    Launch();
    EXPECT_FALSE(saves->FirstLaunch());
}

TEST_F(SaveProgressTest, WritesTheExactTextAndReadsItBack) {
    const auto skin = world.GetContainer().Resolve<Configs::IConfigProvider>().Get<SkinConfig>("red");
    // The second hero is left at its defaults, which puts Rank 0 and a null Skin into the expected
    // text.
    saves->Set("Camp", std::make_shared<Camp>(Camp{3, 50, "Zoë \"Z\"", {{Rank::Captain, skin}, {}}}));
    EndFrame();

    const std::string compact =
        R"({"Level":3,"Gold":50.0,"Name":"Zoë \"Z\"","Heroes":[{"Rank":1,"Skin":"red"},{"Rank":0,"Skin":null}]})";
    const std::string indented = R"({
  "Level": 3,
  "Gold": 50.0,
  "Name": "Zoë \"Z\"",
  "Heroes": [
    {
      "Rank": 1,
      "Skin": "red"
    },
    {
      "Rank": 0,
      "Skin": null
    }
  ]
})";
    const std::string expected = IS_DEBUG_BUILD ? indented : compact;
    EXPECT_EQ(File("Camp.json"), expected);

    // Both layouts have to load whatever the build, and saving again brings either one to the
    // layout of this build.
    for (const std::string& text : {compact, indented}) {
        world.Data().Write("Saves/Camp.json", text);
        Launch();
        ASSERT_TRUE(saves->TryGet<Camp>("Camp"));
        saves->Save("Camp");
        EndFrame();
        EXPECT_EQ(File("Camp.json"), expected);
    }

    // With no configs the Guid "red" finds nothing. The record still loads, and only the reference
    // comes back empty.
    Launch("");
    EXPECT_FALSE(Found("Camp")->heroes.at(0).skin) << "Its config has left the collection";
}

// The warning has to stay short however many fields are unknown: 5 of the 20,000 are named, which
// leaves 19,995 to be counted.
TEST_F(SaveProgressTest, NamesAFewOfTheManyFieldsThatItDoesNotKnowAndHowManyThereAre) {
    std::string record = R"({"Level": 4)";
    for (int i = 0; i < 20'000; ++i) {
        record += fmt::format(R"(, "Unknown{}": {})", i, i);
    }
    world.Data().Write("Saves/Camp.json", record + "}");
    Launch();

    EXPECT_EQ(Found("Camp")->level, 4);
    const std::vector<std::string> warnings = world.Log().Take(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_THAT(warnings[0],
                AllOf(HasSubstr(": Unknown0, Unknown1, Unknown2, Unknown3, Unknown4, and 19995 more, 20000 in "
                                "all. It is kept as Camp.json.damaged"),
                      testing::Not(HasSubstr("Unknown5"))));
    // Nothing was saved since the load, so the copy is made when the record is read and not when
    // it is written over.
    EXPECT_EQ(File("Camp.json.damaged"), record + "}");
}

TEST_F(SaveProgressTest, GoldKeepsEveryBit) {
    // Values that short or fixed formatting would spoil: 0.1 + 0.2 needs 17 significant digits,
    // the fourth and fifth have large exponents with the fifth being the largest finite double,
    // and 5e-324 is the smallest positive one. The comparison is exact.
    for (const double gold : {0.1 + 0.2, 1234.5, 9007199254740993.0, 1e21, 1.7976931348623157e308, 5e-324}) {
        saves->Set("Camp", std::make_shared<Camp>(Camp{.gold = gold}));
        EndFrame();
        // Goes to the container because the manager would hand back the object it already holds,
        // and the gold would be compared with itself.
        const auto loaded = world.GetContainer().Resolve<IProgressContainer>().TryLoad<Camp>("Camp");
        ASSERT_TRUE(loaded) << gold;
        EXPECT_EQ(loaded->gold, gold);
    }
}

TEST_F(SaveProgressTest, ReadsTheFilesOfOtherVersionsAndKeepsWhatItDoesNotKnowBeforeWritingOverIt) {
    // "lEVEL" has to match Level without regard to case, and "class" is passed over without a
    // warning while "$type" is reported. A field inside a list is named by its path, as in
    // Heroes[0].Horse.
    const std::string other =
        R"({"$type": "Fort", "class": "Fort", "lEVEL": 7, "Moat": [1, {}], "Heroes": [{"Horse": 1}]})";
    world.Data().Write("Saves/Camp.json", other);
    world.Data().Write("Saves/Empty.json", "");
    world.Data().Write("Saves/Unfinished.json.tmp", R"({"Level": 9})");
    Launch();

    // The file exists, yet the key is unknown until the record is first asked for: HasKey tells of
    // loaded records.
    EXPECT_FALSE(saves->HasKey("Camp"));
    const auto camp = Found("Camp");
    EXPECT_EQ(camp->level, 7);
    EXPECT_EQ(camp->gold, 50);
    // The same object comes back, not an equal one, so a change made through one pointer is seen
    // through the other.
    EXPECT_EQ(saves->Get<Camp>("Camp"), camp);
    // Once loaded, a record keeps its type, and asking for it as another one throws instead of
    // reading the file again.
    EXPECT_THROW(saves->TryGet<ProgressManager::PersistentData>("Camp"), InvalidCastException);
    EXPECT_THAT(world.Log().Take(LogType::Warning),
                ElementsAre(AllOf(HasSubstr("Camp.json"), HasSubstr("$type, Moat, Heroes[0].Horse"),
                                  HasSubstr("kept as Camp.json.damaged"))));
    saves->Save("Camp");
    EndFrame();
    EXPECT_EQ(File("Camp.json.damaged"), other);
    EXPECT_EQ(StoredLevel("Camp"), 7);

    // An empty file counts as no record and not as damage, so it leaves no error. A new copy
    // without a journal was never committed and is not read either.
    EXPECT_FALSE(saves->TryGet<Camp>("Empty"));
    EXPECT_FALSE(saves->TryGet<Camp>("Unfinished"));
    EXPECT_FALSE(HasFile("Unfinished.json.tmp")) << "What a stopped write left is thrown away";
    EXPECT_THAT(world.Log().TakeErrors(), IsEmpty());
}

TEST_F(SaveProgressTest, SetsAsideUnreadWhatIsNoRegularFileOfARecordsSize) {
    const auto saveFolder = world.Data().Path() / "Saves";
    std::filesystem::create_directories(saveFolder);
    // Opening a pipe for reading in the ordinary way waits for a writer, so a container that did
    // this would hang the test instead of failing it.
    ASSERT_EQ(mkfifo((saveFolder / "Pipe.json").c_str(), 0600), 0);
    // This link leads to a device that gives bytes without end, so neither the name nor a read to
    // the end of the file can show the size.
    std::filesystem::create_symlink("/dev/zero", saveFolder / "Zeros.json");
    std::filesystem::create_directory(saveFolder / "Folder.json");
    // The text around the name adds 12 bytes, so this record is just over the limit.
    world.Data().Write("Saves/Huge.json",
                       R"({"Name": ")" + std::string(LocalJsonProgressContainer::MAX_RECORD_SIZE, 'x') + R"("})");
    const std::string frame = R"({"Level": 2, "Name": ""})";
    std::string exact = frame;
    // Inserting two characters before the end puts the filling inside the Name string, ahead of
    // its closing quote and brace. The whole is then exactly MAX_RECORD_SIZE bytes and still valid
    // JSON.
    exact.insert(frame.size() - 2, LocalJsonProgressContainer::MAX_RECORD_SIZE - frame.size(), 'x');
    world.Data().Write("Saves/Exact.json", exact);
    // A hole of a terabyte, which no read may grow with.
    world.Data().Write("Saves/Sparse.json", "");
    std::filesystem::resize_file(saveFolder / "Sparse.json", std::uintmax_t(1) << 40);
    Launch();

    EXPECT_EQ(Found("Exact")->level, 2) << "A record of exactly the limit is read";
    for (const std::string key : {"Pipe", "Zeros", "Huge", "Sparse"}) {
        EXPECT_FALSE(saves->TryGet<Camp>(key)) << key;
        // Taking the errors empties the log, so each round sees those of its own key. In the first
        // round this also shows that the start reported nothing.
        EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(AllOf(HasSubstr(key + ".json"), HasSubstr("damaged"))));
        // symlink_status looks at the entry itself. For Zeros that is the link, which has to be
        // moved aside as a link.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(saveFolder / (key + ".json.damaged"))));
        EXPECT_EQ(saves->Get<Camp>(key)->level, 1);
    }
    EXPECT_FALSE(saves->TryGet<Camp>("Folder")) << "A folder is no record";
    EndFrame();
    // The new record stands at Zeros.json as a file of its own and was not written through the old
    // link.
    EXPECT_EQ(StoredLevel("Zeros"), 1);
}

TEST_F(SaveProgressTest, KeepsEveryDamagedFileAndStartsThatRecordAnew) {
    saves->Get<Camp>("Other")->level = 8;
    saves->Save("Other");
    EndFrame();

    // Each text fails in another way: cut short, blank, not an object, a wrong type, 3000000000
    // above the int limit of 2147483647, a key given twice, a number beyond double, zero bytes and
    // bytes that are not UTF-8. The last nests 100,000 lists in an unknown field, which would
    // exhaust the stack of a parser that recurses without a limit.
    const std::vector<std::string> texts{R"({"Level": 4, "Go)",
                                         " \n",
                                         "null",
                                         "[1]",
                                         R"({"Level": "four"})",
                                         R"({"Level": 3000000000})",
                                         R"({"Level": 4, "Level": 5})",
                                         R"({"Gold": 1e999})",
                                         R"({"Heroes": [7]})",
                                         std::string(64, '\0'),
                                         "\xff\xfe{}",
                                         R"({"Moat": )" + std::string(100'000, '[')};
    // The first copy has no number and the second is 2: index 0 gives Camp.json.damaged, index 1
    // gives Camp.json.damaged2 and index 11 gives Camp.json.damaged12.
    const auto copyName = [](std::size_t i) { return "Camp.json.damaged" + (i > 0 ? std::to_string(i + 1) : ""); };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        world.Data().Write("Saves/Camp.json", texts[i]);
        Launch();
        EXPECT_FALSE(saves->TryGet<Camp>("Camp")) << i;
        EXPECT_EQ(saves->Get<Camp>("Camp")->level, 1) << i;
        EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(HasSubstr(copyName(i))));
        // Damage to one record must not cost another.
        EXPECT_EQ(Found("Other")->level, 8);
    }
    // Checked after all the rounds, so that a later copy which replaced an earlier one would show.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(File(copyName(i)), texts[i]);
    }
}

TEST_F(SaveProgressTest, AnOwnerThatMendsItsRecordKeepsTheFileAsFound) {
    // The text parses without fault. Only the owner of the record knows that -3 is out of range,
    // so the container cannot set the file aside by itself.
    world.Data().Write("Saves/Camp.json", R"({"Level": -3})");
    Launch();
    Found("Camp")->level = 1;
    // Unlike Save, this keeps the file as it was found and logs the given reason as an error, even
    // though the new record is written normally.
    saves->SaveMended("Camp", "the level is below 1");
    EndFrame();

    EXPECT_EQ(File("Camp.json.damaged"), R"({"Level": -3})");
    EXPECT_EQ(StoredLevel("Camp"), 1);
    EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(AllOf(HasSubstr("Camp.json"), HasSubstr("below 1"))));
}

TEST_F(SaveProgressTest, ACopyKeptAsFoundBesideAnEarlierOneIsNumberedAndBothStay) {
    world.Data().Write("Saves/Camp.json.damaged", "earlier");
    // Each way of keeping a copy of a file that is then written over: a mended record, and one with unknown fields.
    const std::string texts[] = {R"({"Level": -3})", R"({"Level": 4, "Moat": 1})", R"({"Level": -5})"};
    for (const std::string& text : texts) {
        world.Data().Write("Saves/Camp.json", text);
        Launch();
        const auto camp = Found("Camp");
        // Level -3 and -5 go through SaveMended. Level 4 is in range, and its copy comes from the
        // unknown Moat field instead.
        if (camp->level < 1) {
            camp->level = 1;
            saves->SaveMended("Camp", "the level is below 1");
        } else {
            saves->Save("Camp");
        }
        EndFrame();
    }
    // The planted copy keeps its name and the three rounds take the next free numbers in order: 2,
    // 3 and 4.
    EXPECT_EQ(File("Camp.json.damaged"), "earlier");
    EXPECT_EQ(File("Camp.json.damaged2"), texts[0]);
    EXPECT_EQ(File("Camp.json.damaged3"), texts[1]);
    EXPECT_EQ(File("Camp.json.damaged4"), texts[2]);
}

TEST_F(SaveProgressTest, WritesNothingForAnUnknownKeyOrWhileDisabled) {
    // Saving a key that holds no record is logged and does not throw.
    saves->Save("Camp");
    EXPECT_THAT(world.Log().TakeErrors(), ElementsAre("Save data has not key Camp, use set for apply new data"));

    saves->DisableSaves();
    saves->Get<Camp>("Camp", [] { return std::make_shared<Camp>(Camp{.level = 5}); });
    EXPECT_FALSE(HasFile("Camp.json"));
    saves->EnableSaves();
    // Pausing writes without waiting for the frame to end. The record made while saves were
    // disabled was held back, not dropped, and goes out now.
    world.App().SetPaused(true);
    EXPECT_EQ(StoredLevel("Camp"), 5);
}

// The levels are changed here without a call to Save: pausing and quitting write the records held
// in memory, whether or not they were marked.
TEST_F(SaveProgressTest, PauseAndQuitWriteEveryRecordAsOneAndLeaveOutOnlyOneThatCannotBePutIntoWords) {
    const std::array camps{saves->Get<Camp>("A"), saves->Get<Camp>("B"), saves->Get<Camp>("C")};
    EndFrame();
    // JSON has no infinity, so B cannot be turned into text, while A and C can.
    camps[1]->gold = INFINITY;
    const auto stored = [&] { return std::array{StoredLevel("A"), StoredLevel("B"), StoredLevel("C")}; };

    for (auto& camp : camps) {
        camp->level = 2;
    }
    {
        const Testing::FullDisk full;
        world.App().SetPaused(true);
    }
    EXPECT_THAT(stored(), ElementsAre(1, 1, 1)) << "C goes to the disk with A or not at all";
    EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(AllOf(HasSubstr("A, B, C"), HasSubstr("the disk is full"))));
    // B's trouble is reported as an exception apart from the disk error, which shows that one
    // record's failure did not stop the attempt for the others.
    EXPECT_THAT(world.Log().TakeExceptions(), ElementsAre(HasSubstr("cannot hold the number inf")));

    for (auto& camp : camps) {
        camp->level = 3;
    }
    world.Quit();
    // B keeps its level 1 on the disk, while A and C go from 1 to 3, as the level 2 never got
    // there.
    EXPECT_THAT(stored(), ElementsAre(3, 1, 3));
    EXPECT_THAT(world.Log().TakeErrors(), IsEmpty());
    EXPECT_THAT(world.Log().TakeExceptions(), ElementsAre(HasSubstr("cannot hold the number inf")));
}

TEST_F(SaveProgressTest, AFullDiskLeavesTheOldRecord) {
    const auto camp = saves->Get<Camp>("Camp");
    EndFrame();
    const std::string before = File("Camp.json");
    camp->name.assign(10'000, 'x');

    const auto fillDiskAndSave = [&] {
        // Going over the file size limit raises SIGXFSZ, which ends the process by default.
        // Ignoring it turns the overrun into a failed write, which is what the container has to
        // handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // The name alone is 10,000 bytes, so the record cannot fit into 4096 and its write breaks
        // off partway.
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        int failures = 0;
        const Connection counting = saves->SaveFailed.Add([&] { ++failures; });
        saves->Save("Camp");
        EndFrame();
        const auto errors = world.Log().TakeErrors();
        // The child can report only through its exit code: 0 stands for one failure told and one
        // error that names the file.
        _exit(failures == 1 && errors.size() == 1 && errors[0].find("Camp.json") != std::string::npos ? 0 : 1);
    };
    // The statement runs in a child process, so the limit, which a process may be unable to raise
    // again, does not touch the tests that follow.
    EXPECT_EXIT(fillDiskAndSave(), testing::ExitedWithCode(0), "");
    // The parent looks at the same folder after the child is gone: the old text is whole and no
    // partial copy is left beside it.
    EXPECT_EQ(File("Camp.json"), before);
    EXPECT_FALSE(HasFile("Camp.json.tmp"));
}

TEST_F(SaveProgressTest, AWriteThatFailsIsOneErrorAndItsRecordGoesIntoTheNextWriteThatWorks) {
    const auto camp = saves->Get<Camp>("Camp");
    const auto other = saves->Get<Camp>("Other");
    EndFrame();
    int failures = 0;
    const Connection counting = saves->SaveFailed.Add([&] { ++failures; });
    {
        const Testing::FullDisk full;
        for (const int level : {2, 3}) {
            camp->level = level;
            EXPECT_NO_THROW(saves->Save("Camp"));
            EndFrame();
        }
        // A third frame on the full disk, with no call to Save. A failed record waits for the next
        // save and is not tried again by itself, so the count stays at 2.
        EndFrame();
    }
    EXPECT_EQ(failures, 2) << "A frame that saves nothing tries nothing";
    EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(HasSubstr("Camp.json"), HasSubstr("Camp.json")));
    EXPECT_EQ(StoredLevel("Camp"), 1);

    other->name = "moved";
    // Only Other is marked, yet Camp has to go along with the level 3 that failed to be written.
    saves->Save("Other");
    EndFrame();
    Launch();
    EXPECT_EQ(Found("Camp")->level, 3);
    EXPECT_EQ(Found("Other")->name, "moved");
    EXPECT_EQ(failures, 2);
}

TEST_F(SaveProgressTest, WhereverACommitBreaksOffTheNextStartFindsEveryRecordAsBeforeOrEveryOneAsAfter) {
    // Marks the records one by one but ends a single frame, so those of one call are written as
    // one commit.
    const auto saveLevel = [&](int level, const std::vector<std::string>& changed) {
        for (const std::string& key : changed) {
            saves->Get<Camp>(key)->level = level;
            saves->Save(key);
        }
        EndFrame();
    };
    const auto storedLevels = [&](const std::vector<std::string>& keys) {
        std::vector<int> levels;
        for (const std::string& key : keys) {
            const auto camp = saves->TryGet<Camp>(key);
            // A record that is gone counts as 0, a level that no trial writes, so a lost record
            // matches none of the accepted outcomes.
            levels.push_back(camp ? camp->level : 0);
        }
        return levels;
    };
    // A kill or a power cut before a call that changes nothing leaves what one before the next call would.
    const auto onlyFor = [](DiskFault::Kind kind, bool killedLater) -> std::function<bool(const DiskCall&)> {
        if (killedLater) {
            // When a later kill is tried as well, only renames count as the first break. The kills
            // then start from the stage where some records may be in place and others not.
            return [](const DiskCall& call) { return InSaves(call) && call.kind == DiskCall::Kind::Rename; };
        }
        if (kind == DiskFault::Kind::Stop || kind == DiskFault::Kind::PowerCut) {
            return [](const DiskCall& call) { return InSaves(call) && call.Changes(); };
        }
        return InSaves;
    };

    struct Case {
        DiskFault::Kind kind;
        /// Whether the game makes another change once the disk works again, or is killed before it can.
        bool changesAgain;
        /// Whether the game is killed at every call after a rename that failed, each in a trial of its own, the calls
        /// of the change that follows included.
        bool killedLater = false;
    };
    // One record is written on its own; more go through the journal, in the save folder and in folders below it.
    for (const std::vector<std::string>& keys :
         {std::vector<std::string>{"A"}, {"A", "B", "Camps/C"}, {"Camps/A", "Forts/B"}}) {
        // The first flag is changesAgain and the second killedLater. The last two cases add a kill
        // after the failed rename, one with a further change and one without.
        for (const auto& [kind, changesAgain, killedLater] :
             {Case{DiskFault::Kind::Stop, false}, Case{DiskFault::Kind::PowerCut, false},
              Case{DiskFault::Kind::FailOnce, true}, Case{DiskFault::Kind::FailOnce, false},
              Case{DiskFault::Kind::FailAfter, true}, Case{DiskFault::Kind::FailAfter, false},
              Case{DiskFault::Kind::FailAfter, false, true}, Case{DiskFault::Kind::FailOnce, true, true}}) {
            // `allowed` is the number of matching calls that succeed before the fault. It grows
            // from 0 until a commit gets through untouched, so no fixed number of calls has to be
            // known here.
            for (int allowed = 0;; ++allowed) {
                bool wasKilled = true;
                // The count starts at -1 where no later kill is wanted and at 0 otherwise, and it
                // grows for as long as the trial before it did end in a kill.
                for (int killedAfter = killedLater ? 0 : -1; wasKilled; ++killedAfter) {
                    const std::string trial = fmt::format("{} broken off by {} after {} calls, killed {} calls later",
                                                          fmt::join(keys, ", "), int(kind), allowed, killedAfter);
                    // Each trial starts from an empty folder and a commit at level 1, so nothing
                    // from the trial before can pass for a result.
                    std::filesystem::remove_all(world.Data().Path() / "Saves");
                    Launch();
                    saveLevel(1, keys);
                    int failures = 0;
                    const Connection counting = saves->SaveFailed.Add([&] { ++failures; });
                    const DiskFault& fault = BreakSaves({.allowed = allowed,
                                                         .kind = kind,
                                                         .only = onlyFor(kind, killedLater),
                                                         .killedAfter = killedAfter});
                    saveLevel(2, keys);
                    // Taken before the further change, so that both this and the failure count
                    // speak of the commit at level 2 alone.
                    const bool brokeOff = fault.happened;
                    const bool toldOfIt = failures > 0;
                    if (brokeOff && changesAgain) {
                        // The disk works again, and the next change takes along what could not be written.
                        saveLevel(3, {keys[0]});
                    }
                    // Read only after the further change, because the kill may fall within that
                    // one.
                    wasKilled = fault.killed;
                    // Then the power goes, and takes whatever the disk was not made to keep, unless a kill came first.
                    if (kind != DiskFault::Kind::Stop && !killedLater) {
                        world.Host().disk.CutPower();
                    }
                    // Drops what the broken run logged, so that the check after the next start
                    // sees that start's errors only.
                    world.Log().TakeErrors();
                    Launch();
                    const std::vector<int> levels = storedLevels(keys);
                    EXPECT_THAT(world.Log().TakeErrors(), IsEmpty()) << trial;
                    const std::vector<int> before(keys.size(), 1);
                    const std::vector<int> after(keys.size(), 2);
                    // The fault was never reached: the whole commit fitted into the allowed calls,
                    // and this is the last trial of the case.
                    if (!brokeOff) {
                        EXPECT_EQ(levels, after) << trial;
                        // Guards against a filter that matches too little, which would end the
                        // loop early and prove nothing. For three records it asks for at least 6
                        // calls, or for 3 when only renames are counted.
                        EXPECT_GE(allowed, int(keys.size()) + (killedLater ? 0 : 3)) << "Calls that a commit makes";
                        // A negative value is the signal for the check below the inner loop to
                        // leave the outer one as well.
                        allowed = -2;
                        break;
                    }
                    std::vector<int> changed = after;
                    // The further change saves the first record alone, and the others come along
                    // from the failed commit: for A, B and Camps/C this gives 3, 2, 2.
                    changed[0] = 3;
                    if (changesAgain && !wasKilled) {
                        // With the disk working again and no kill, there is just one acceptable
                        // result, as the second save has to carry the failed one.
                        EXPECT_EQ(levels, changed) << trial;
                    } else if (!toldOfIt) {
                        // If no failure was told, the game was let to believe that the save is
                        // done, so the new levels must be there after the cut.
                        EXPECT_EQ(levels, after) << "A commit that said it was done: " << trial;
                    } else {
                        // A kill in the change that follows may come before, in or after the failed commit's records.
                        EXPECT_TRUE(levels == before || levels == after || (changesAgain && levels == changed))
                            << trial << ": " << testing::PrintToString(levels);
                    }
                }
                if (allowed < 0) {
                    break;
                }
            }
        }
    }
}

// An input error says nothing about the file, which may be whole. So the file is left where it is,
// and the run gives up saving instead of replacing a record it could not read.
TEST_F(SaveProgressTest, ARecordThatTheDiskFailsToGiveIsNeitherSetAsideNorWrittenOverInThatRun) {
    saves->Get<Camp>("Camp")->level = 6;
    saves->Save("Camp");
    EndFrame();
    const std::string stored = File("Camp.json");
    Launch();
    int failures = 0;
    const Connection counting = saves->SaveFailed.Add([&] { ++failures; });
    // Set after the launch, so that the start itself succeeds and the first call on the folder,
    // made to read Camp, is the one that fails.
    BreakSaves({.allowed = 0, .kind = DiskFault::Kind::FailOnce});

    EXPECT_FALSE(saves->TryGet<Camp>("Camp"));
    EXPECT_THAT(world.Log().TakeErrors(),
                ElementsAre(AllOf(HasSubstr("Nothing is saved in this run"), HasSubstr("Input/output error"))));
    // The game can go on with a new record in memory, though this one will not reach the disk.
    saves->Get<Camp>("Camp")->level = 2;
    saves->Save("Camp");
    EndFrame();
    world.App().SetPaused(true);
    // The frame's end and the pause each tell of a failure, although the log gets no second error.
    EXPECT_EQ(failures, 2);
    EXPECT_THAT(world.Log().TakeErrors(), IsEmpty()) << "One error for the whole run";
    EXPECT_EQ(File("Camp.json"), stored);
    EXPECT_FALSE(HasFile("Camp.json.damaged"));

    Launch();
    EXPECT_EQ(Found("Camp")->level, 6);
}

// A file's name lasts through a power cut only once its folder is flushed. If a journal were kept
// while the new copy in Camps was lost, the next start would pass over A and put B in place,
// giving levels 1 and 2.
TEST_F(SaveProgressTest, AFolderFlushThatFailsBeforeTheJournalFailsTheCommitAndAPowerCutThenMixesNoRecords) {
    const std::vector<std::string> keys{"Camps/A", "Forts/B"};
    const auto levels = [&] {
        std::vector<int> found;
        for (const std::string& key : keys) {
            found.push_back(Found(key)->level);
        }
        return found;
    };
    // The game is killed at each call after the failed flush in turn, and then the power goes.
    for (int killedAfter = 0;; ++killedAfter) {
        std::filesystem::remove_all(world.Data().Path() / "Saves");
        Launch();
        for (const std::string& key : keys) {
            // Asking for a key without a record creates one at level 1, and the frame's end stores
            // it. That is the state both records have to come back to.
            saves->Get<Camp>(key);
        }
        EndFrame();
        int failures = 0;
        const Connection counting = saves->SaveFailed.Add([&] { ++failures; });
        const DiskFault& fault =
            BreakSaves({.allowed = 0,
                        .kind = DiskFault::Kind::FailOnce,
                        .only =
                            [](const DiskCall& call) {
                                // Only the flush of the Camps folder is hit, so Forts is left
                                // unharmed and the two could come apart.
                                return call.kind == DiskCall::Kind::Sync && call.path.filename() == "Camps";
                            },
                        .killedAfter = killedAfter});
        for (const std::string& key : keys) {
            Found(key)->level = 2;
            saves->Save(key);
        }
        EndFrame();
        // If no flush of that folder were made, the remaining checks would say nothing about one
        // that fails.
        ASSERT_TRUE(fault.happened);
        EXPECT_EQ(failures, 1) << "Killed " << killedAfter << " calls after the flush";
        const bool wasKilled = fault.killed;
        world.Host().disk.CutPower();
        world.Log().TakeErrors();

        Launch();
        EXPECT_THAT(levels(), ElementsAre(1, 1)) << "Killed " << killedAfter << " calls after the flush";
        EXPECT_THAT(world.Log().TakeErrors(), IsEmpty());
        // Once the count of calls is beyond what the run still made, no kill happens, and all the
        // earlier points have been tried.
        if (!wasKilled) {
            break;
        }
    }
}

TEST_F(SaveProgressTest, AStartThatCannotFinishTheLastCommitWritesNothingAndALaterOneFinishesIt) {
    const std::vector<std::string> keys{"A", "B"};
    // Here the fault meets the start that finishes an earlier commit, one call later in each
    // round.
    for (int allowed = 0;; ++allowed) {
        std::filesystem::remove_all(world.Data().Path() / "Saves");
        LeaveJournal(keys, 1, 2, R"(["A", "B"])");
        const DiskFault& fault = LaunchBroken({.allowed = allowed, .kind = DiskFault::Kind::FailOnce});
        const bool brokeOff = fault.happened;
        // Not every failed call has to stop the run from saving, so the test asks the log which
        // kind of start this was.
        const bool startFailed = std::ranges::any_of(world.Log().TakeErrors(), [](const std::string& error) {
            return error.find("Nothing is saved in this run") != std::string::npos;
        });
        // A change of one record, made on what that run could read.
        saves->Get<Camp>("A")->level = 3;
        saves->Save("A");
        EndFrame();
        world.Log().TakeErrors();
        if (startFailed) {
            // A 3 written now would be lost or mixed with the journal's records when a later start
            // puts the copy at level 2 in place.
            EXPECT_NE(StoredLevel("A"), 3) << "Nothing of that run is written beside the journal's records";
        }

        Launch();
        EXPECT_THAT(world.Log().TakeErrors(), IsEmpty()) << allowed;
        // The level is 2 if the run saved nothing and 3 if it recovered from the fault and could
        // write its change.
        EXPECT_THAT(Found("A")->level, testing::AnyOf(2, 3)) << allowed;
        EXPECT_EQ(Found("B")->level, 2) << "The journal's record, whatever that run did: " << allowed;
        EXPECT_FALSE(HasFile("Commit.journal")) << allowed;
        if (!brokeOff) {
            EXPECT_GE(allowed, 8) << "A start that finishes a commit of two records makes this many calls";
            break;
        }
    }
}

TEST_F(SaveProgressTest, AJournalThatNoCommitWroteIsSetAsideAndNothingOfItIsPutInPlace) {
    // Stands for files that are not the game's. The A.json in it would be changed or read if a key
    // or a link led out of the save folder.
    const Testing::TemporaryFolder outside;
    // A well-formed journal, so in the case of the link the only thing wrong is that it is reached
    // through a link.
    outside.Write("journal", R"(["A"])");
    outside.Write("A.json", R"({"Level": 9})");
    const auto saveFolder = world.Data().Path() / "Saves";
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    // In the cases with a list the first key is A, which is valid and has a new copy. A reader
    // that acted on keys as it went would have moved A before it met the bad one.
    const Case cases[] = {
        {"cut short", [&] { world.Data().Write("Saves/Commit.journal", R"(["A")"); }},
        {"no list of texts", [&] { world.Data().Write("Saves/Commit.journal", R"({"A": 1})"); }},
        {"a key above the folder", [&] { world.Data().Write("Saves/Commit.journal", R"(["A", "../A"])"); }},
        {"an absolute key",
         [&] {
             world.Data().Write("Saves/Commit.journal", fmt::format(R"(["A", "{}"])", (outside.Path() / "A").string()));
         }},
        {"a link", [&] { std::filesystem::create_symlink(outside.Path() / "journal", saveFolder / "Commit.journal"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo((saveFolder / "Commit.journal").c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directories(saveFolder / "Commit.journal"); }},
        {"a socket", [&] { Testing::PlantSocket(saveFolder / "Commit.journal"); }},
        {"a key too long for a name",
         [&] { world.Data().Write("Saves/Commit.journal", fmt::format(R"(["A", "{}"])", std::string(300, 'k'))); }},
        {"a key whose record's name fits and whose new copy's does not",
         [&] {
             // With a NAME_MAX of 255 the key has 250 letters: adding ".json" gives 255, which
             // fits, and adding ".json.tmp" gives 259, which does not.
             world.Data().Write(
                 "Saves/Commit.journal",
                 fmt::format(R"(["A", "{}"])", std::string(NAME_MAX - std::string_view(".json").size(), 'k')));
         }},
        {"a key below a record", [&] { world.Data().Write("Saves/Commit.journal", R"(["A", "A.json/x"])"); }},
        {"a key below a link",
         [&] {
             // The key itself has no ".." and is relative. Only a look at the folders on its way
             // shows that it leaves the save folder.
             std::filesystem::create_directory_symlink(outside.Path(), saveFolder / "Outside");
             world.Data().Write("Saves/Commit.journal", R"(["A", "Outside/A"])");
         }},
    };
    for (const auto& [what, make] : cases) {
        std::filesystem::remove_all(saveFolder);
        LeaveJournal({"A"}, 1, 2, "[]");
        // LeaveJournal is used for the two files of A, and its journal is taken away to free the
        // name for the entry that the case plants.
        std::filesystem::remove(saveFolder / "Commit.journal");
        make();
        Launch();
        // The old level stays, although a copy at level 2 stood ready: a journal is taken as a
        // whole or not at all.
        EXPECT_EQ(Found("A")->level, 1) << what;
        EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(AllOf(HasSubstr("Commit.journal"), HasSubstr("damaged"))))
            << what;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(saveFolder / "Commit.journal.damaged")))
            << what;
        // With the journal refused, the new copy belongs to no commit and is cleared away like one
        // from a stopped write.
        EXPECT_FALSE(HasFile("A.json.tmp")) << what;
        EXPECT_EQ(outside.Read("A.json"), R"({"Level": 9})") << what;
    }

    std::filesystem::remove_all(saveFolder);
    // Renamed and Camps/Gone have no new copy. This is what a kill between two renames leaves, so
    // it must not count as damage, unlike the journals above.
    LeaveJournal({"A"}, 1, 2, R"(["A", "Renamed", "Camps/Gone"])");
    Launch();
    EXPECT_EQ(Found("A")->level, 2) << "A key whose copy was renamed before a kill is passed over";
    EXPECT_THAT(world.Log().TakeErrors(), IsEmpty());
    EXPECT_FALSE(HasFile("Commit.journal"));
}

TEST_F(SaveProgressTest, WhatStandsAtARecordsNameOrItsNewCopysIsSetAsideAndTheCommitGoesOn) {
    const Testing::TemporaryFolder outside;
    const auto saveFolder = world.Data().Path() / "Saves";
    // Writing a file below it makes A.json a folder, and the next line does the same at the name
    // of B's new copy.
    world.Data().Write("Saves/A.json/inside", "kept");
    world.Data().Write("Saves/B.json.tmp/inside", "kept");
    // A write that followed this link would create `made` outside the save folder.
    std::filesystem::create_symlink(outside.Path() / "made", saveFolder / "C.json.tmp");
    ASSERT_EQ(mkfifo((saveFolder / "D.json.tmp").c_str(), 0600), 0);
    Launch();
    const std::vector<std::string> keys{"A", "B", "C", "D"};
    for (const std::string& key : keys) {
        saves->Get<Camp>(key)->level = 2;
    }
    EndFrame();
    // The order shows the stages of a commit: the new copies are written first, where B meets its
    // folder, and the renames come after, where A meets its own. The link and the pipe of C and D
    // give way without an error.
    EXPECT_THAT(world.Log().TakeErrors(),
                ElementsAre(HasSubstr("B.json.tmp is no regular file"), HasSubstr("A.json is no regular file")));

    Launch();
    for (const std::string& key : keys) {
        EXPECT_EQ(Found(key)->level, 2) << key;
    }
    EXPECT_EQ(File("A.json.damaged/inside"), "kept");
    EXPECT_EQ(File("B.json.tmp.damaged/inside"), "kept");
    EXPECT_FALSE(outside.Contains("made"));
}

TEST_F(SaveProgressTest, WithoutTheDataFoldersLockNothingIsReadOrWritten) {
    // A record that Get creates is written at the frame's end without a call to Save, and it takes
    // along a change made before that.
    saves->Get<Camp>("Camp")->level = 5;
    EndFrame();
    const std::string stored = File("Camp.json");
    // The lock is what keeps two runs from working on one data folder, so a start that cannot take
    // it must act as if the folder were not its own.
    world.Host().machine.lockFailure = "the disk failed";
    Launch();
    int failures = 0;
    const Connection counting = saves->SaveFailed.Add([&] { ++failures; });
    EXPECT_THAT(world.Log().TakeErrors(),
                ElementsAre(AllOf(HasSubstr(world.Data().Path().string()), HasSubstr("the disk failed"))));

    // The stored record is not even read, so the game starts from defaults in memory.
    EXPECT_FALSE(saves->TryGet<Camp>("Camp"));
    saves->Get<Camp>("Camp")->level = 2;
    EndFrame();
    // The game is told that its save failed, while the log keeps to the one error from the start.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(File("Camp.json"), stored);
    EXPECT_THAT(world.Log().TakeErrors(), IsEmpty());

    world.Host().machine.lockFailure.clear();
    Launch();
    EXPECT_EQ(Found("Camp")->level, 5);
}

TEST_F(SaveProgressTest, WhatStandsAtTheSaveFoldersNameIsSetAsideAndALinkToAFolderIsFollowed) {
    const auto saveFolder = world.Data().Path() / "Saves";
    const Testing::TemporaryFolder outside;
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a file", [&] { world.Data().Write("Saves", "not a folder"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(saveFolder.c_str(), 0600), 0); }},
        {"a socket", [&] { Testing::PlantSocket(saveFolder); }},
        {"a link that leads nowhere", [&] { std::filesystem::create_symlink(outside.Path() / "gone", saveFolder); }},
        {"a link to a file",
         [&] {
             outside.Write("file", "kept");
             std::filesystem::create_symlink(outside.Path() / "file", saveFolder);
         }},
    };
    for (const auto& [what, make] : cases) {
        // The running game is silenced before its folder is taken away, so that it cannot make the
        // folder again under the entry being planted.
        saves->DisableSaves();
        std::filesystem::remove_all(saveFolder);
        // Clears the copy of the case before, so that the check for Saves.damaged can be met only
        // by this case's entry.
        std::filesystem::remove_all(world.Data().Path() / "Saves.damaged");
        make();
        Launch();
        EXPECT_THAT(world.Log().TakeErrors(),
                    ElementsAre(AllOf(HasSubstr("/Saves is no regular file"), HasSubstr("kept as Saves.damaged"))))
            << what;
        saves->Get<Camp>("Camp")->level = 4;
        saves->Save("Camp");
        EndFrame();
        Launch();
        EXPECT_EQ(Found("Camp")->level, 4) << what;
        EXPECT_THAT(world.Log().TakeErrors(), IsEmpty()) << what;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(world.Data().Path() / "Saves.damaged")));
        // The link is moved aside as it is. Writing through it would have created its missing
        // target.
        EXPECT_FALSE(outside.Contains("gone")) << what;
    }
    EXPECT_EQ(outside.Read("file"), "kept");

    saves->DisableSaves();
    std::filesystem::remove_all(saveFolder);
    // A link that leads to a folder is taken as the player's own arrangement: it stays, and the
    // records are stored where it leads.
    std::filesystem::create_directory_symlink(outside.Path(), saveFolder);
    Launch();
    saves->Get<Camp>("Elsewhere")->level = 5;
    EndFrame();
    const auto elsewhere = JsonSerializer().Deserialize<Camp>(outside.Read("Elsewhere.json"));
    ASSERT_TRUE(elsewhere);
    EXPECT_EQ(elsewhere->level, 5);
    EXPECT_THAT(world.Log().TakeErrors(), IsEmpty());
}

// These causes would meet every later start too, so giving up saving would stop it for good. The
// entry is moved aside instead, in contrast to an input error, after which the file may be
// readable again.
TEST_F(SaveProgressTest, AnEntryThatWillAlwaysFailIsSetAsideOnceAndSavingGoesOn) {
    const auto saveFolder = world.Data().Path() / "Saves";
    const auto refusedOnOpen = [](int error) {
        return DiskFault{
            .allowed = 0, .kind = DiskFault::Kind::FailOnce, .error = error, .only = [](const DiskCall& call) {
                return call.kind == DiskCall::Kind::Open && call.path.filename() == "Camp.json";
            }};
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        // Empty where the planted entry itself causes the failure. The other cases need a fault,
        // because a plain file would simply open.
        std::optional<DiskFault> fault;
        const char* cause;
    };
    const Case cases[] = {
        {"a socket at a record", [&] { Testing::PlantSocket(saveFolder / "Camp.json"); }, {}, "socket"},
        {"a socket at the journal", [&] { Testing::PlantSocket(saveFolder / "Commit.journal"); }, {}, "socket"},
        {"a record that may not be opened", [&] { world.Data().Write("Saves/Camp.json", R"({"Level": 9})"); },
         refusedOnOpen(EACCES), "Permission denied"},
        {"a record whose name is too long", [&] { world.Data().Write("Saves/Camp.json", R"({"Level": 9})"); },
         refusedOnOpen(ENAMETOOLONG), "File name too long"},
    };
    for (const auto& [what, make, fault, cause] : cases) {
        saves->DisableSaves();
        std::filesystem::remove_all(saveFolder);
        std::filesystem::create_directories(saveFolder);
        make();
        if (fault) {
            LaunchBroken(*fault);
        } else {
            Launch();
        }
        EXPECT_FALSE(saves->TryGet<Camp>("Camp")) << what;
        const std::vector<std::string> errors = world.Log().TakeErrors();
        // Exactly one error is expected, and it has to carry the system's reason besides the name
        // of the kept copy.
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr(cause)))) << what;
        saves->Get<Camp>("Camp")->level = 3;
        // A second key shows that saving works for the whole run and not just for the record that
        // was replaced.
        saves->Get<Camp>("Other")->level = 3;
        EndFrame();
        Launch();
        EXPECT_EQ(Found("Camp")->level, 3) << what;
        EXPECT_EQ(Found("Other")->level, 3) << what;
        EXPECT_THAT(world.Log().TakeErrors(), IsEmpty()) << what;
    }
}

TEST_F(SaveProgressTest, AStartThatCannotOpenTheSaveFolderThatIsThereWritesNothingOverIt) {
    saves->Get<Camp>("Camp")->level = 6;
    EndFrame();
    const std::string stored = File("Camp.json");
    // The fault hits the opening of the folder and not of a record. A start that took this for a
    // missing folder would treat the game as new and write over the records in it.
    LaunchBroken({.allowed = 0, .kind = DiskFault::Kind::FailOnce, .only = [](const DiskCall& call) {
                      return call.kind == DiskCall::Kind::Open && call.path.filename() == "Saves";
                  }});
    EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(HasSubstr("Nothing is saved in this run")));
    EXPECT_FALSE(saves->TryGet<Camp>("Camp"));
    saves->Get<Camp>("Camp")->level = 1;
    EndFrame();
    world.App().SetPaused(true);
    EXPECT_EQ(File("Camp.json"), stored);

    Launch();
    EXPECT_EQ(Found("Camp")->level, 6);
}

TEST_F(SaveProgressTest, ARecordOfWhichNoCopyCanBeKeptIsNotWrittenOver) {
    // Makes the keeping of a copy fail, by creating it or by renaming to it. The record's own file
    // stays readable.
    const auto fails = [](DiskCall::Kind kind) {
        return DiskFault{.allowed = 0, .kind = DiskFault::Kind::FailOnce, .only = [kind](const DiskCall& call) {
                             return call.kind == kind && call.path.filename() == "Camp.json.damaged";
                         }};
    };
    struct Case {
        const char* what;
        std::string text;
        DiskFault fault;
        bool mends = false;
    };
    // Copies are made in two ways: a file that is still readable gets a second one created, while
    // a damaged one is renamed. Each case fails the call that its way depends on.
    const Case cases[] = {
        {"fields that this version does not know", R"({"Level": 4, "Moat": 1})", fails(DiskCall::Kind::Create)},
        {"damage that cannot be set aside", R"({"Level": "four"})", fails(DiskCall::Kind::Rename)},
        {"a mended record", R"({"Level": -3})", fails(DiskCall::Kind::Create), true},
    };
    for (const auto& [what, text, fault, mends] : cases) {
        saves->DisableSaves();
        std::filesystem::remove_all(world.Data().Path() / "Saves");
        world.Data().Write("Saves/Camp.json", text);
        LaunchBroken(fault);
        const auto camp = saves->Get<Camp>("Camp");
        camp->level = 2;
        if (mends) {
            saves->SaveMended("Camp", "the level is below 1");
        } else {
            saves->Save("Camp");
        }
        EndFrame();
        world.App().SetPaused(true);
        // Saving is given up for the run, as writing now would destroy the only copy of the text.
        EXPECT_EQ(File("Camp.json"), text) << what;
        // Contains is used because a case may log its own error beside this one, such as the
        // reason given to SaveMended.
        EXPECT_THAT(world.Log().TakeErrors(),
                    Contains(AllOf(HasSubstr("Nothing is saved in this run"), HasSubstr("Input/output error"))))
            << what;
    }
}

// A new folder has to be made lasting as well as the file in it, or the file is lost along with
// the folder's name.
TEST_F(SaveProgressTest, ARecordInAFolderOfItsOwnLastsThroughAPowerCutOnceItIsSaved) {
    world.Host().disk.Break({});
    // Two records in one frame go through the journal, while the single one in the next frame is
    // written on its own. Both ways have to flush the folder that they create.
    saves->Get<Camp>("Fresh/Camp")->level = 4;
    saves->Get<Camp>("Other")->level = 4;
    EndFrame();
    saves->Get<Camp>("Newer/Camp")->level = 5;
    EndFrame();
    world.Host().disk.CutPower();
    Launch();
    EXPECT_EQ(Found("Fresh/Camp")->level, 4);
    EXPECT_EQ(Found("Other")->level, 4);
    EXPECT_EQ(Found("Newer/Camp")->level, 5);
}

TEST_F(SaveProgressTest, AStartThatCannotFinishTheJournalPlaysOnFromItsNewCopiesAndWritesNothing) {
    // In the first round no rename succeeds. In the second A is in place and B still waits in its
    // new copy.
    for (int failing = 0; failing < 2; ++failing) {
        std::filesystem::remove_all(world.Data().Path() / "Saves");
        LeaveJournal({"A", "B"}, 1, 2, R"(["A", "B"])");
        const DiskFault& fault =
            LaunchBroken({.allowed = failing, .kind = DiskFault::Kind::FailOnce, .only = [](const DiskCall& call) {
                              return InSaves(call) && call.kind == DiskCall::Kind::Rename;
                          }});
        ASSERT_TRUE(fault.happened);
        EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(HasSubstr("the last save cannot be finished")));
        // Level 2 has to be read for both, from the record where the rename was made and from the
        // new copy where it was not. Otherwise the game would go on with a mix of the two saves.
        EXPECT_EQ(Found("A")->level, 2) << "Rename " << failing;
        EXPECT_EQ(Found("B")->level, 2) << "Rename " << failing;
        saves->Save("A");
        EndFrame();
        EXPECT_TRUE(HasFile("Commit.journal")) << "Left for a start that can finish it";
        EXPECT_TRUE(HasFile("B.json.tmp"));

        Launch();
        EXPECT_EQ(Found("A")->level, 2);
        EXPECT_EQ(Found("B")->level, 2);
        EXPECT_FALSE(HasFile("Commit.journal"));
    }
}

TEST_F(SaveProgressTest, ItsErrorsNameTheCauseOfADiskThatTakesNoWrites) {
    const std::filesystem::path data = world.Data().Path();
    // In a mount namespace of its own, a child can have a disk that is read-only or full even for root.
    const auto ownMounts = [] {
        // Making the mounts private, down from the root, keeps those of the child from spreading
        // back to the rest of the system.
        return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    };
    // Tried in a child, because unshare would change the test process itself and could not be
    // taken back. Without the rights for it the test is skipped.
    if (const pid_t probe = fork(); probe == 0) {
        _exit(ownMounts() ? 0 : 1);
    } else if (int status = 0; waitpid(probe, &status, 0) != probe || WEXITSTATUS(status) != 0) {
        GTEST_SKIP() << "This machine lets no test mount a disk of its own";
    }

    const auto makeReadOnly = [&] {
        std::filesystem::remove_all(data / "Saves");
        // It takes two calls, because a bind mount takes on the read-only flag only when it is
        // remounted. The flag holds for this mount and leaves the disk beneath it writable.
        return mount(data.c_str(), data.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
               mount(nullptr, data.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    };
    const auto makeFull = [&] {
        if (mount("tmpfs", data.c_str(), "tmpfs", 0, "size=64k") != 0) {
            return false;
        }
        // Made before the disk is filled, so that the failure comes from writing the records and
        // not from a missing folder.
        std::filesystem::create_directory(data / "Saves");
        const std::string block(4096, 'x');
        std::ofstream filling(data / "filling");
        // Writes until the stream fails, which is how the 64 KB disk shows that it is full.
        while (filling.write(block.data(), std::ssize(block))) {
        }
        return true;
    };
    struct Case {
        const char* disk;
        std::function<bool()> make;
        // The beginnings of the expected errors, in the order in which they are logged. The second
        // progress error names Saves again, as that record failed at the start and is carried into
        // the next write.
        std::vector<std::string> errors;
        const char* cause;
    };
    for (const auto& [disk, make, errors, cause] :
         {Case{"read-only",
               makeReadOnly,
               {"The save folder", "The progress of Saves is", "The progress of Saves, Camp is"},
               "the folder is read-only"},
          Case{"full", makeFull, {"The progress of Saves is", "The progress of Saves, Camp is"}, "the disk is full"}}) {
        const auto launchAndSave = [&] {
            if (!ownMounts() || !make()) {
                // Code 2 tells a disk that could not be set up from errors that do not match,
                // which give 1.
                _exit(2);
            }
            Launch();
            saves->Get<Camp>("Camp");
            EndFrame();
            const std::vector<std::string> logged = world.Log().TakeErrors();
            // The sizes are compared first, and a mismatch keeps the loop from running, so
            // errors[i] is not read beyond its end.
            bool named = logged.size() == errors.size();
            for (std::size_t i = 0; named && i < logged.size(); ++i) {
                named = logged[i].starts_with(errors[i]) && logged[i].ends_with(cause);
            }
            for (const std::string& error : logged) {
                // What a child prints to stderr is shown when the exit check fails, and its log is
                // not otherwise seen by the parent.
                std::fprintf(stderr, "%s\n", error.c_str());
            }
            _exit(named ? 0 : 1);
        };
        EXPECT_EXIT(launchAndSave(), testing::ExitedWithCode(0), "") << disk;
    }
}

TEST_F(SaveProgressTest, AKillAtAnyMomentLeavesTheOldRecordOrTheNew) {
    constexpr std::size_t NAME_SIZE = 20'000;
    // The letter follows from the level, for example 'b' for 1 and 'a' for 26. A record put
    // together from two saves would not match the name that its level calls for.
    const auto nameAt = [](int level) { return std::string(NAME_SIZE, static_cast<char>('a' + level % 26)); };
    saves->Set("Camp", std::make_shared<Camp>(Camp{.name = nameAt(1)}));

    // A fixed seed gives the same delays in each run of the test, though the point a kill falls on
    // still depends on timing.
    std::mt19937 random(1);
    for (int kills = 0; kills < 40; ++kills) {
        std::array<int, 2> savedLevels{};
        ASSERT_EQ(pipe(savedLevels.data()), 0);
        // The child plays on from the memory of the parent, which includes the record as the
        // previous round loaded it, so the levels go on rising from round to round.
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0) {
            close(savedLevels[0]);
            const auto camp = saves->Get<Camp>("Camp");
            do {
                // The level goes up before the name is made from it, so the two agree in whatever
                // is saved. It is sent through the pipe only after the frame that wrote it has
                // ended.
                camp->name = nameAt(++camp->level);
            } while (Log::Guarded([&] {
                         saves->Save("Camp");
                         EndFrame();
                     }) &&
                     write(savedLevels[1], &camp->level, sizeof(int)) > 0);
            _exit(1);
        }
        // As long as the parent held this end open, the pipe would not report its end after the
        // kill, and the loop that empties it would wait forever.
        close(savedLevels[1]);
        int lastSaved = 0;
        const auto readNext = [&] { return read(savedLevels[0], &lastSaved, sizeof lastSaved) > 0; };
        // Waits for one finished save, so that the kill comes while the child is saving and not
        // while it starts.
        EXPECT_TRUE(readNext());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 10'000));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        // Empties the pipe up to its end, after which lastSaved holds the last level that the
        // child reported.
        while (readNext()) {
        }
        close(savedLevels[0]);

        Launch();
        const auto camp = saves->TryGet<Camp>("Camp");
        ASSERT_TRUE(camp);
        // The kill may come after a save was complete and before its level was sent: with 7 as the
        // last report, both 7 and 8 are right.
        EXPECT_THAT(camp->level, testing::AnyOf(lastSaved, lastSaved + 1));
        // A plain truth check, so that a failure does not print two names of 20,000 letters.
        EXPECT_TRUE(camp->name == nameAt(camp->level));
    }
}

TEST_F(SaveProgressTest, ClearsExactlyWhatItIsAskedTo) {
    // Chosen to be easily confused: "a" is a record and also the folder of "a/b", "a/b" is both as
    // well, and "ab" only shares its first letter.
    const std::vector<std::string> keys{"a", "ab", "a/b", "a/b/c"};
    const auto remaining = [&] {
        std::vector<std::string> found;
        for (const std::string& key : keys) {
            const bool known = saves->TryGet<Camp>(key) != nullptr;
            // The manager and the disk have to agree, so a record cleared in only one of the two
            // is caught.
            EXPECT_EQ(HasFile(key + ".json"), known) << key;
            if (known) {
                found.push_back(key);
            }
        }
        return found;
    };
    for (const std::string& key : keys) {
        saves->Get<Camp>(key);
    }
    EndFrame();
    Launch();
    EXPECT_EQ(remaining(), keys);

    saves->ClearCategory("a");
    // The category is the folder, so a/b and a/b/c go, while the record a.json stands beside the
    // folder and stays.
    EXPECT_THAT(remaining(), ElementsAre("a", "ab"));
    saves->ClearFile("a");
    // Clearing a record that is already gone is no error, which the single message expected
    // further down confirms.
    saves->ClearFile("a");
    EXPECT_THAT(remaining(), ElementsAre("ab"));
    saves->ClearAll();
    EXPECT_THAT(remaining(), IsEmpty());
    // The first ClearAll took the folder itself away, so the second finds none and logs the error
    // expected below.
    saves->ClearAll();
    EXPECT_THAT(world.Log().TakeErrors(), ElementsAre("Save folder does not exists"));
    saves->Get<Camp>("a/b");
    EndFrame();
    EXPECT_THAT(remaining(), ElementsAre("a/b"));

    // What a link in the save folder leads to is no record of the game's, and nothing clears it.
    const Testing::TemporaryFolder outside;
    outside.Write("kept.json", "kept");
    outside.Write("Inner/kept.json", "kept");
    std::filesystem::create_directory_symlink(outside.Path(), world.Data().Path() / "Saves" / "linked");
    // The folder "a" exists because a/b was saved just before. This link lies below a category,
    // while the other stands at the name of one.
    std::filesystem::create_directory_symlink(outside.Path(), world.Data().Path() / "Saves" / "a" / "inner");
    Launch();
    saves->ClearCategory("linked");
    saves->ClearCategory("a");
    saves->ClearAll();
    EXPECT_EQ(outside.Read("kept.json"), "kept");
    EXPECT_EQ(outside.Read("Inner/kept.json"), "kept");
    // The folder is gone along with the link inside it, while the files that the link led to were
    // found unharmed above.
    EXPECT_FALSE(HasFile("a"));
    EXPECT_THAT(world.Log().TakeErrors(), IsEmpty());
}

} // namespace
