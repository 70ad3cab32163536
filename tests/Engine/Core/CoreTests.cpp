/*
 * Exercises the engine's core: object references, signals, the ordered set, random numbers, files,
 * preferences and the log. Tests that need a running application make a TestWorld, whose Restart
 * ends one run and begins the next over the same data folder. The file tests work in temporary
 * folders, and fakes stand in for a full disk, failing calls and power cuts. A fault lasts until
 * its scope ends or the disk is mended, so the order of breaking, acting and mending matters.
 */
#include "Engine/Core/Fields.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Preferences.h"
#include "Engine/Core/Random.h"
#include "Support/FullDisk.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TestWorld;

TEST(Ref, StaysStaleWhenAnotherObjectTakesThePlace) {
    auto first = std::make_unique<Object>();
    const Ref<Object> ref = *first;
    const Ref<Object> copy = ref;
    // The first object must be gone before the second is made, or the second could not take its
    // place. The reference has to tell the two apart even then, while copies of a stale reference
    // still compare equal.
    first.reset();
    Object second;

    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(ref->GetInstanceID(), MissingReferenceException);
    EXPECT_EQ(ref, copy);
    EXPECT_NE(ref, Ref<Object>(second));
}

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }
    int total = 0;
};

TEST(Signal, RemovesByObjectAndMethodAndSkipsDestroyedObjects) {
    Counter kept;
    auto gone = std::make_unique<Counter>();
    Signal<int> signal;
    // Add returns a Connection that removes the listener when it is destroyed. Without Release,
    // the temporary would take the listener out again at the end of this statement.
    signal.Add({&kept, &Counter::Add}).Release();
    signal.Add({&kept, &Counter::Subtract}).Release();
    signal.Add({gone.get(), &Counter::Subtract}).Release();
    // The lambda holds a raw pointer that dangles once gone is reset. Naming the owner beside it
    // is what lets Invoke skip the call.
    signal.Add({gone.get(), [raw = gone.get()](int amount) { raw->Add(amount); }}).Release();

    signal.Remove({&kept, &Counter::Subtract});
    gone.reset();
    signal.Invoke(5);

    EXPECT_EQ(kept.total, 5);
    // Four were added and one removed. The two listeners of the destroyed object are skipped by
    // Invoke but still counted.
    EXPECT_EQ(signal.Count(), 3);
}

TEST(Signal, AConnectionRemovesItsListenerOnceWhenDisposedDestroyedOrReplaced) {
    std::string heard;
    auto signal = std::make_unique<Signal<char>>();
    const auto note = [&heard](char tag) { return [&heard, tag](char) { heard += tag; }; };

    Connection disposed = signal->Add(note('d'));
    std::optional<Connection> destroyed = signal->Add(note('x'));
    Connection replaced = signal->Add(note('r'));
    Connection moved = signal->Add(note('m'));
    Connection released = signal->Add(note('k'));
    released.Release();
    // A second listener with the same tag as the first, so that a connection which removed by
    // likeness instead of identity would be caught.
    const Connection sameLambda = signal->Add(note('d'));
    signal->Invoke(' ');
    EXPECT_EQ(heard, "dxrmkd");

    disposed.Dispose();
    disposed.Dispose();
    destroyed.reset();
    // Assigning over a connection removes its old listener, 'r', and the new one joins at the end
    // of the list. Moving a connection, as below, hands over the listener without removing it, so
    // 'm' is still heard.
    replaced = signal->Add(note('n'));
    const Connection holder = std::move(moved);
    heard.clear();
    signal->Invoke(' ');
    EXPECT_EQ(heard, "mkdn") << "each goes once, and only its own listener";

    // After Release the connection no longer has a hold on 'k', so overwriting it removes nothing.
    released = Connection();
    heard.clear();
    signal->Invoke(' ');
    EXPECT_EQ(heard, "mkdn") << "a released listener stays";

    // Connections may outlive their signal. Both this explicit Dispose and the destructors that
    // run at the end of the test must cope with a signal that is gone.
    signal.reset();
    replaced.Dispose();
}

TEST(Signal, AListenerMayDisposeItsOwnConnectionOrDestroyTheSignalWhileItRuns) {
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    // Declared before it is assigned, because the listener captures it by reference and disposes
    // it from within its own call.
    Connection self;
    self = signal->Add([&] {
        ++calls;
        self.Dispose();
    });
    const Connection ender = signal->Add([&] {
        ++calls;
        signal.reset();
    });
    // Listed after the listener that destroys the signal, and still called: the raise has to go on
    // without touching the destroyed signal, which gives the third call.
    const Connection later = signal->Add([&] { ++calls; });

    signal->Invoke();
    EXPECT_EQ(calls, 3) << "a raise calls those that were listed when it began";
}

TEST(Signal, AListenerTakenOutDuringARaiseIsNotCalledLaterInIt) {
    /// Listens for as long as it lives, through a lambda that reaches into it.
    struct Subscriber {
        // The order of the members below matters. The delegate must be initialised before the
        // connection, since Add takes it here; on destruction the connection goes first, which
        // removes the listener while the delegate and the object it reaches into still exist.
        Subscriber(Signal<>& signal, int& calls) : calls(calls), connection(signal.Add(hear)) {}
        int& calls;
        Delegate<> hear{[this] { ++calls; }};
        Connection connection;
    };
    using TakeOut = void (*)(Signal<>&, std::unique_ptr<Subscriber>&);
    const std::pair<const char*, TakeOut> cases[] = {
        {"its owner is destroyed", [](Signal<>&, std::unique_ptr<Subscriber>& later) { later.reset(); }},
        {"its connection is disposed",
         [](Signal<>&, std::unique_ptr<Subscriber>& later) { later->connection.Dispose(); }},
        {"it is removed by equality",
         [](Signal<>& signal, std::unique_ptr<Subscriber>& later) {
             // The connection gives up its hold first, so that the removal by equality alone takes
             // the listener out.
             later->connection.Release();
             signal.Remove(later->hear);
         }},
        {"the signal is cleared", [](Signal<>& signal, std::unique_ptr<Subscriber>&) { signal.Clear(); }},
    };
    for (const auto& [how, takeOut] : cases) {
        Signal<> signal;
        int earlierCalls = 0;
        int laterCalls = 0;
        int nextCalls = 0;
        const Subscriber earlier(signal, earlierCalls);
        // Declared before the listener that captures it, but filled after that listener is added.
        // This puts it behind ender in the list, so it is taken out before the raise reaches it.
        std::unique_ptr<Subscriber> later;
        const Connection ender = signal.Add([&] { takeOut(signal, later); });
        later = std::make_unique<Subscriber>(signal, laterCalls);
        const Subscriber next(signal, nextCalls);

        signal.Invoke();
        EXPECT_EQ(laterCalls, 0) << how;
        EXPECT_EQ(earlierCalls, 1) << how;
        // Clearing also takes out the listener that comes after, which the other three ways must
        // leave alone. It is therefore called once per raise, or not at all after a clear.
        const bool cleared = signal.Count() == 0;
        EXPECT_EQ(nextCalls, cleared ? 0 : 1) << how;

        // The second raise runs takeOut again on what is already taken out, unless the signal was
        // cleared. Each way must therefore bear repeating, including a reset of an empty pointer.
        signal.Invoke();
        EXPECT_EQ(laterCalls, 0) << how;
        EXPECT_EQ(nextCalls, cleared ? 0 : 2) << how;
    }
}

TEST(OrderedSet, AnInsertionTakesThePlaceFreedLastUntilTheSetIsEmptied) {
    OrderedSet<char> set{'a', 'b', 'c', 'd'};
    // Removing 'a' and then 'c' frees places 0 and 2. 'x' takes place 2, freed last, 'y' takes
    // place 0, and 'z' finds none free and goes to the end. 'b' is already there and changes
    // nothing, which gives "ybxdz".
    set.Remove('a');
    set.Remove('c');
    for (const char item : {'x', 'y', 'z', 'b'}) {
        set.Add(item);
    }
    EXPECT_EQ(std::string(set.begin(), set.end()), "ybxdz");

    // The places freed last are those of 'd' and then 'z', at 3 and 4. Were they still remembered
    // once the set is empty, '1' would take 4 and '2' would take 3, and the order would be "21".
    for (const char item : {'y', 'b', 'x', 'd', 'z'}) {
        set.Remove(item);
    }
    set.Add('1');
    set.Add('2');
    EXPECT_EQ(std::string(set.begin(), set.end()), "12");
}

TEST(Random, RepeatsWithItsSeedAndCoversItsRange) {
    const auto draw = [](std::uint32_t seed) {
        // Each draw gets a world of its own, which seeds the generator anew. That is why equal
        // seeds repeat the whole row of 200.
        const TestWorld world(seed);
        std::vector<int> draws(200);
        std::ranges::generate(draws, [] { return Random::Range(-2, 3); });
        return draws;
    };
    const std::vector<int> draws = draw(7);
    EXPECT_EQ(draws, draw(7));
    EXPECT_NE(draws, draw(8));
    // The upper bound is exclusive: Range(-2, 3) gives -2 to 2. The std::set drops duplicates and
    // sorts, so this checks both that no value falls outside and that none is left out.
    EXPECT_THAT(std::set(draws.begin(), draws.end()), ElementsAre(-2, -1, 0, 1, 2));
}

TEST(Files, AFailedReplaceKeepsTheOldContent) {
    const Testing::TemporaryFolder folder;
    const Files::Folder records = Files::Folder::Open(folder.Path() / "new", true);
    records.Replace("record", "old");
    {
        // The disk is full for as long as this object lives. The block ends it before the checks,
        // which must find the old content whole and no temporary file left beside it.
        const Testing::FullDisk full;
        EXPECT_THROW(records.Replace("record", "new"), IOException);
    }
    EXPECT_EQ(folder.Read("new/record"), "old");
    EXPECT_EQ(records.KindOf("record.tmp"), Files::EntryKind::Missing);
}

TEST(Files, ReadsAllWhateverSizeTheFileClaims) {
    const Testing::TemporaryFolder folder;
    std::string large(300'000, '\0');
    // Each byte differs from the one before, and the pattern repeats after 251 bytes, which
    // divides no power of two. Blocks of such a size that were swapped, dropped or read twice
    // would therefore show. The product stays below 2^32, so it doesn't wrap.
    std::ranges::generate(large, [n = 0U]() mutable { return char(n++ * 7919U % 251U); });
    for (const std::string& content : {std::string(), std::string("x"), large}) {
        Files::Folder::Open(folder.Path()).Replace("file", content);
        EXPECT_EQ(Files::Read(folder.Path() / "file"), content) << content.size();
    }
    // A file of the kernel's says it is empty, and is not.
    EXPECT_THAT(Files::Read("/proc/self/status"), HasSubstr("VmRSS"));
    EXPECT_THROW(Files::Read(folder.Path() / "missing"), IOException);
}

TEST(Files, ReadsUpToTheLimitAndRefusesALargerFileWithoutReadingIt) {
    const Testing::TemporaryFolder folder;
    constexpr std::size_t LIMIT = 4096;
    const Files::Folder opened = Files::Folder::Open(folder.Path());
    folder.Write("exact", std::string(LIMIT, 'x'));
    folder.Write("over", std::string(LIMIT + 1, 'x'));
    // A hole of a terabyte: reading it, or making room for it, would take minutes or fail for want of memory.
    folder.Write("sparse", "");
    std::filesystem::resize_file(folder.Path() / "sparse", std::uintmax_t(1) << 40);

    // The limit itself is still allowed; one byte more is refused. A missing file is no error here
    // but gives nullopt, unlike Files::Read, which throws.
    EXPECT_EQ(opened.Read("exact", LIMIT)->size(), LIMIT);
    EXPECT_EQ(opened.Read("missing", LIMIT), std::nullopt);
    for (const char* name : {"over", "sparse"}) {
        try {
            opened.Read(name, LIMIT);
            ADD_FAILURE() << name << " was read";
        } catch (const Files::UnusableFileException& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr("larger than 4096 bytes")) << name;
        }
    }
    EXPECT_THROW(Files::ReadRegular(folder.Path() / "sparse", LIMIT), Files::UnusableFileException);
}

TEST(Files, WhatStandsAtANameNeitherHangsAFolderNorLeadsOutOfIt) {
    const Testing::TemporaryFolder outside;
    const Testing::TemporaryFolder folder;
    const std::filesystem::path at = folder.Path() / "file";
    outside.Write("target", "outside");
    struct Planting {
        const char* what;
        std::function<void()> plant;
    };
    // Opening a pipe that has no other end can block for good, and opening a link can read or
    // create a file elsewhere. The target "made" doesn't exist, so a write that followed its link
    // would create it outside.
    const Planting plantings[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a link to a file outside", [&] { std::filesystem::create_symlink(outside.Path() / "target", at); }},
        {"a link to nothing outside", [&] { std::filesystem::create_symlink(outside.Path() / "made", at); }},
        {"a link to a pipe",
         [&] {
             ASSERT_EQ(mkfifo((outside.Path() / "pipe").c_str(), 0600), 0);
             std::filesystem::create_symlink(outside.Path() / "pipe", at);
         }},
        {"a folder", [&] { folder.Write("file/inside", "kept"); }},
    };
    using Write = std::function<void(const Files::Folder&)>;
    // Every way of writing is tried against every planting. OpenToLock returns a descriptor that
    // the caller must close, and Rename needs a second file to put in the place of the first.
    const std::pair<const char*, Write> writes[] = {
        {"WriteNew", [](const Files::Folder& opened) { opened.WriteNew("file", "new"); }},
        {"Append", [](const Files::Folder& opened) { opened.Append("file", "new"); }},
        {"Replace", [](const Files::Folder& opened) { opened.Replace("file", "new"); }},
        {"OpenToLock", [](const Files::Folder& opened) { close(opened.OpenToLock("file")); }},
        {"Rename",
         [](const Files::Folder& opened) {
             opened.WriteNew("other", "new");
             opened.Rename("other", "file");
         }},
    };
    for (const auto& [what, plant] : plantings) {
        for (const auto& [operation, write] : writes) {
            // Each trial starts from an empty folder. The outer pipe is removed as well, since
            // mkfifo fails on a name that is taken.
            std::filesystem::remove_all(folder.Path());
            std::filesystem::create_directory(folder.Path());
            std::filesystem::remove_all(outside.Path() / "pipe");
            plant();
            const Files::Folder opened = Files::Folder::Open(folder.Path());
            // Reading refuses whatever is no regular file, while the writes below succeed by
            // putting a regular file in its place.
            EXPECT_THROW(opened.Read("file", 100), Files::UnusableFileException) << what;

            write(opened);
            EXPECT_EQ(opened.KindOf("file"), Files::EntryKind::RegularFile) << what << ", " << operation;
            // OpenToLock writes nothing, so it leaves an empty file where the others leave "new".
            EXPECT_EQ(folder.Read("file"), operation == std::string_view("OpenToLock") ? "" : "new") << what;
            EXPECT_EQ(outside.Read("target"), "outside") << what << ", " << operation;
            EXPECT_FALSE(outside.Contains("made")) << what << ", " << operation;
            // A folder in the way may hold something worth keeping, so it is moved to
            // "file.damaged" with its contents. Rename is left out of this check.
            if (what == std::string_view("a folder") && operation != std::string_view("Rename")) {
                EXPECT_EQ(folder.Read("file.damaged/inside"), "kept") << operation;
            }
        }
    }
    folder.Write("real/inner", "");
    std::filesystem::create_symlink(outside.Path(), folder.Path() / "linked");
    const Files::Folder opened = Files::Folder::Open(folder.Path());
    EXPECT_NO_THROW(opened.Below("real"));
    EXPECT_THROW(opened.Below("linked"), Files::UnusableFileException);
    EXPECT_THROW(opened.Below("real/inner"), Files::UnusableFileException);
    // Paths that climb with ".." are refused even when Below is asked to make folders, so nothing
    // is set aside or made for them.
    for (const char* below : {"../escape", "real/../.."}) {
        EXPECT_THROW(opened.Below(below, true), IOException) << below;
    }
    // What stands in the way of a folder that is to be made is kept, and the folder made in its place.
    for (const char* below : {"linked/deeper", "real/inner"}) {
        EXPECT_NO_THROW(opened.Below(below, true)) << below;
    }
    // KindOf looks at the link itself. Had it followed the link, the answer would be Folder, as
    // the link leads to one.
    EXPECT_EQ(opened.KindOf("linked.damaged"), Files::EntryKind::Other);
    EXPECT_EQ(opened.Below("real").KindOf("inner.damaged"), Files::EntryKind::RegularFile);
    EXPECT_EQ(opened.Below("linked").KindOf("deeper"), Files::EntryKind::Folder);
    EXPECT_FALSE(outside.Contains("deeper"));
}

TEST(Files, WhatAWayOfWritingSaysIsDoneLastsThroughAPowerCutAndAFlushThatFailsIsTold) {
    struct Case {
        const char* way;
        std::function<void(const Files::Folder&)> write;
        const char* written;
    };
    const Case cases[] = {
        {"a new file, once its folder is flushed",
         [](const Files::Folder& folder) {
             folder.WriteNew("file", "new");
             folder.Flush();
         },
         "new"},
        {"a replaced file", [](const Files::Folder& folder) { folder.Replace("file", "new"); }, "new"},
        {"an appended file", [](const Files::Folder& folder) { folder.Append("file", "new"); }, "oldnew"},
    };
    const auto isFlush = [](const Testing::DiskCall& call) { return call.kind == Testing::DiskCall::Kind::Sync; };
    for (const auto& [way, write, written] : cases) {
        for (const auto kind : {Testing::DiskFault::Kind::FailOnce, Testing::DiskFault::Kind::FailAfter}) {
            // The number of flushes let through before the fault grows by one each round, so each
            // flush a write makes gets its turn to fail. The first round in which no fault happens
            // has passed them all and ends the loop.
            for (int allowed = 0;; ++allowed) {
                const Testing::TemporaryFolder data;
                data.Write("Saves/file", "old");
                Testing::FaultyDisk disk;
                const Testing::DiskFault& fault = disk.Break({.allowed = allowed, .kind = kind, .only = isFlush});
                bool told = false;
                try {
                    write(Files::Folder::Open(disk, data.Path() / "Saves"));
                } catch (const IOException&) {
                    told = true;
                }
                const bool brokeOff = fault.happened;
                disk.CutPower();
                // A file that is gone reads as empty, which matches none of the expected contents.
                // The checks below then fail with the trial's name instead of an exception.
                const std::string found = data.Contains("Saves/file") ? data.Read("Saves/file") : "";
                const std::string trial = fmt::format("{}, flush {} failing by {}", way, allowed, int(kind));
                // The caller must hear of a failed flush exactly when one happened: silence would
                // pass off unsaved data as saved, and an error without a fault would be a false
                // alarm.
                EXPECT_EQ(told, brokeOff) << trial;
                if (told) {
                    // After a reported failure either content may have survived the cut, but it
                    // must be one of them whole. Without one, the new content is owed.
                    EXPECT_THAT(found, testing::AnyOf("old", written)) << trial;
                } else {
                    EXPECT_EQ(found, written) << trial;
                }
                if (!brokeOff) {
                    // Had the loop ended at 0 allowed flushes, the write would have made none, and
                    // its data would not be bound to last.
                    EXPECT_GE(allowed, 1) << way;
                    break;
                }
            }
        }
    }
}

TEST(Files, AFolderThatIsMadeIsKeptInItsParentBeforeAnythingIsWrittenInIt) {
    const Testing::TemporaryFolder data;
    Testing::FaultyDisk disk;
    disk.Break({});
    // Both ways of making folders are tried, two levels deep each. A new folder's entry lives in
    // its parent, so unless the parent is flushed as well, a power cut loses the folder with the
    // file inside, however well that file was flushed.
    Files::Folder::Open(disk, data.Path() / "Made" / "Deeper", true).Replace("file", "kept");
    Files::Folder::Open(disk, data.Path()).Below("Below/Deeper", true).Replace("file", "kept");
    disk.CutPower();
    EXPECT_EQ(data.Read("Made/Deeper/file"), "kept");
    EXPECT_EQ(data.Read("Below/Deeper/file"), "kept");
}

TEST(Application, AFirstStartsDataFolderAndItsFirstSaveLastThroughAPowerCut) {
    const Testing::TemporaryFolder home;
    Testing::CapturedLog log;
    Testing::FakeHost host;
    host.disk.Break({});
    {
        // The empty last part makes the path end in a separator, so the application also has to
        // cope with a folder given that way. None of the three levels exists yet in the home
        // folder.
        const Application application({.dataFolder = home.Path() / "share" / "Ostrel" / "Wumblets" / ""},
                                      host.AsHost());
        Preferences::Current().SetString("name", "Wumblet");
        Preferences::Current().Save();
        // The power goes while the application still runs, so the content has to be on disk
        // through Save itself, not through an orderly end.
        host.disk.CutPower();
    }
    EXPECT_THAT(home.Read("share/Ostrel/Wumblets/Preferences.json"), HasSubstr("Wumblet"));
    for (const char* made : {"share", "share/Ostrel", "share/Ostrel/Wumblets"}) {
        EXPECT_EQ(std::filesystem::status(home.Path() / made).permissions(), std::filesystem::perms::owner_all)
            << "Only the player may look into " << made;
    }
}

TEST(Preferences, LastAcrossRunsWithoutAnExplicitSave) {
    TestWorld world;
    Preferences::Current().SetInt("count", 3);
    Preferences::Current().SetString("name", "Wumblet");
    Preferences::Current().SetInt("dropped", 1);
    Preferences::Current().DeleteKey("dropped");
    // No Save is called before this, so the values have to be written by the end of the run.
    world.Restart();

    EXPECT_EQ(Preferences::Current().GetInt("count"), 3);
    EXPECT_EQ(Preferences::Current().GetString("name"), "Wumblet");
    // A key that holds a value of another type counts as having none: the default is returned,
    // with neither a conversion nor an error.
    EXPECT_EQ(Preferences::Current().GetInt("name", -1), -1);
    EXPECT_FALSE(Preferences::Current().HasKey("dropped"));
}

TEST(Preferences, ADamagedFileIsSetAsideAndTheStartGoesOn) {
    TestWorld world;
    // The first content breaks off and isn't valid JSON; the second is valid but no object. By the
    // second round ".damaged" is taken, so that copy gets ".damaged2" and the first is not written
    // over.
    for (const auto& [content, copy] : {std::pair("{\"cons\": 1", ".damaged"), {"[1]", ".damaged2"}}) {
        world.Data().Write("Preferences.json", content);
        world.Restart();

        EXPECT_FALSE(Preferences::Current().HasKey("cons"));
        EXPECT_EQ(world.Data().Read(std::string("Preferences.json") + copy), content);
        EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(HasSubstr("Preferences.json")));
    }
}

TEST(Preferences, WhatIsNoRegularFileOfItsSizeIsSetAsideUnread) {
    TestWorld world;
    const std::filesystem::path file = world.Data().Path() / "Preferences.json";
    // A read of the pipe could wait for good, and one of /dev/zero never ends. In the third, the
    // filler alone has MAX_SIZE bytes, so the JSON around it takes the file past the limit.
    const std::function<void()> makings[] = {
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", file); },
        [&] {
            world.Data().Write("Preferences.json", R"({"id": ")" + std::string(Preferences::MAX_SIZE, 'x') + "\"}");
        },
        [&] { Testing::PlantSocket(file); },
    };
    for (std::size_t i = 0; i < std::size(makings); ++i) {
        std::filesystem::remove(file);
        makings[i]();
        world.Restart();

        EXPECT_FALSE(Preferences::Current().HasKey("id")) << i;
        EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(HasSubstr("Preferences.json"))) << i;
        // symlink_status doesn't follow links, so a link left in place would be found here even if
        // its target were missing.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file))) << i;
    }

    // A file that may not be opened will never be, and is in the way as much as a pipe.
    for (const auto& entry : std::filesystem::directory_iterator(world.Data().Path())) {
        if (entry.path().filename().string().starts_with("Preferences.json.damaged")) {
            std::filesystem::remove(entry.path());
        }
    }
    world.Data().Write("Preferences.json", R"({"id": "refused"})");
    // A refused permission is treated as damage: the file is set aside and saving goes on. A read
    // error that may pass is handled differently, as the test of a disk that fails to give the
    // file shows.
    world.Host().disk.Break(Testing::DiskFault::FailingToOpen(Preferences::FILE_NAME, EACCES));
    Preferences::Current().Open(world.App().GetDataFolder());
    world.Host().disk.Mend();
    EXPECT_THAT(world.Log().TakeErrors(), ElementsAre(AllOf(HasSubstr("set aside"), HasSubstr("Permission denied"))));
    Preferences::Current().SetInt("count", 1);
    world.Restart();
    EXPECT_EQ(Preferences::Current().GetInt("count"), 1);
    EXPECT_EQ(world.Data().Read("Preferences.json.damaged"), R"({"id": "refused"})");
}

TEST(Preferences, AWriteThatFailsGoesOnFromMemoryAndNamesEachLostChangeOnce) {
    TestWorld world;
    int failures = 0;
    const Connection counting = Preferences::Current().SaveFailed.Add([&] { ++failures; });
    Preferences& preferences = Preferences::Current();
    {
        const Testing::FullDisk full;
        preferences.SetInt("cons", 1);
        preferences.Save();
        // Nothing has changed since the last attempt. It still counts as a failure and raises
        // SaveFailed, but logs no second error, hence three failures and two entries.
        preferences.Save();
        preferences.SetString("name", "Wumblet");
        // "cons" was named in the first error, but deleting it is a new change that is lost, so it
        // is named again. "name" is set twice before the next save and still appears once.
        preferences.DeleteKey("cons");
        preferences.SetString("name", "Wumblets");
        preferences.Save();
    }
    EXPECT_EQ(failures, 3);
    EXPECT_THAT(
        world.Log().TakeErrors(),
        ElementsAre(AllOf(HasSubstr("Preferences.json is not saved, so cons is kept"), HasSubstr("the disk is full")),
                    HasSubstr("Preferences.json is not saved, so name, cons are kept")));
    EXPECT_EQ(preferences.GetString("name"), "Wumblets");
    EXPECT_FALSE(world.Data().Contains("Preferences.json"));

    // With room on the disk again, one save writes everything held in memory, the deletion
    // included, and the count of failures stays at 3.
    preferences.Save();
    world.Restart();
    EXPECT_EQ(Preferences::Current().GetString("name"), "Wumblets");
    EXPECT_FALSE(Preferences::Current().HasKey("cons"));
    EXPECT_EQ(failures, 3);
}

TEST(Preferences, AFileThatTheDiskFailsToGiveIsNeitherSetAsideNorWrittenOverInThatRun) {
    TestWorld world;
    const std::string stored = R"({"cons": 1})";
    world.Data().Write("Preferences.json", stored);
    Preferences& preferences = Preferences::Current();
    int failures = 0;
    const Connection counting = preferences.SaveFailed.Add([&] { ++failures; });
    // Without an error code the fault is an input/output error. Such a file may be whole and
    // readable later, so it must be neither moved nor replaced.
    world.Host().disk.Break(Testing::DiskFault::FailingToOpen(Preferences::FILE_NAME));
    preferences.Open(world.App().GetDataFolder());
    world.Host().disk.Mend();
    EXPECT_THAT(world.Log().TakeErrors(),
                ElementsAre(AllOf(HasSubstr("Preferences.json cannot be read"), HasSubstr("Input/output error"))));
    EXPECT_FALSE(preferences.HasKey("cons"));

    preferences.SetInt("cons", 2);
    // Saving would write over values that were never read. Save and RetryFailedSave therefore both
    // leave the file alone, and between them they raise SaveFailed once.
    preferences.Save();
    preferences.RetryFailedSave();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(world.Data().Read("Preferences.json"), stored);
    EXPECT_FALSE(world.Data().Contains("Preferences.json.damaged"));

    // The next run reads the untouched file and finds 1. The 2 that was set in memory is given up,
    // and no error is logged for it.
    world.Restart();
    EXPECT_EQ(Preferences::Current().GetInt("cons"), 1);
    EXPECT_THAT(world.Log().TakeErrors(), testing::IsEmpty());
}

TEST(Log, WritesEachEntryOnOneLineOfStandardError) {
    testing::internal::CaptureStderr();
    // Line breaks, together with the blanks around them, become one space, and those at either end
    // are dropped: "1,  \n\n  Ad" comes out as "1, Ad". One entry is thus one line of output.
    Log::Info("[AppsFlyer] Sending:\nNetwork Name: x,\r\nRevenue: 1,  \n\n  Ad Type: banner");
    Log::Warning("\nbroken \t\n");
    Log::Info("whole");
    EXPECT_EQ(
        testing::internal::GetCapturedStderr(),
        "[Log] [AppsFlyer] Sending: Network Name: x, Revenue: 1, Ad Type: banner\n[Warning] broken\n[Log] whole\n");
}

TEST(Log, TellsListenersOfTypesAndStackTracesWithoutEchoingThem) {
    TestWorld world;
    std::vector<LogEntry> heard;
    const auto listening = world.App().LogMessageReceived.Add([&](const LogEntry& entry) {
        heard.push_back(entry);
        // Logging from within a listener must not reach the listeners again, or this call would go
        // round without end. The echo is therefore missing from the two entries heard.
        Log::Info("echo");
    });
    Log::Warning("{} left", 3);
    // At throws on the empty map. Guarded catches the exception and logs it, and that entry
    // carries a stack trace where the plain warning has none.
    Log::Guarded([] { OrderedMap<int, int>().At(1); });
    world.App().LogMessageReceived.Clear();

    ASSERT_EQ(heard.size(), 2);
    EXPECT_EQ(heard[0].message, "3 left");
    EXPECT_EQ(heard[0].stackTrace, "");
    // The trace reaches down to the frame of the test runner that called this test, so a function
    // of that library serves as a name sure to be on the stack.
    EXPECT_THAT(heard[1].stackTrace, HasSubstr("testing::Test::Run"));
    EXPECT_THAT(world.Log().TakeExceptions(), ElementsAre(testing::StartsWith("Engine::KeyNotFoundException: ")));
}

} // namespace
} // namespace Engine
