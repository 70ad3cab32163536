/*
 * Checks the small helpers that event code leans on: pools, object creation with injection,
 * identifiers, functional and collection extensions, and the list, dictionary and set wrappers.
 * The tests share no state, and those that need an engine build their own TestWorld. CountTo feeds
 * sequences whose steps can be counted, Read decodes a value from JSON text under the asset rules,
 * and Marker is the component on which injection is observed.
 */
#include "Events/Factory/ObjectCreator.h"
#include "Events/Utility/FunctionalExtension/CollectionExtensions.h"
#include "Events/Utility/FunctionalExtension/FunctionalExtensions.h"
#include "Events/Utility/ListWrappers/ListWrapper.h"
#include "Events/Utility/Pooling/MultiPool.h"
#include "Events/Utility/Serializables/SerializableDictionary.h"
#include "Events/Utility/Serializables/SerializableHashSet.h"
#include "Events/Utility/TypeCache/TypeCache.h"
#include "Events/Utility/UniqueIdentifier/UniqueIdentifier.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using namespace Trelvik::Factory;
using namespace Trelvik::Utility::FunctionalExtension::CollectionExtensions;
using namespace Trelvik::Utility::FunctionalExtension::FunctionalExtensions;
using namespace Trelvik::Utility::Pooling;
using namespace Trelvik::Utility::UniqueIdentifier;
using testing::ElementsAre;
using testing::Pair;

TEST(Pool, HandsOutWhatWasReleasedOnceBeforeMakingMore) {
    int made = 0;
    Pool<int> pool([&] { return made < 3 ? ++made : throw TimeoutException(); });
    const int first = pool.Get();
    pool.Get();
    pool.Release(first);
    pool.Release(first);
    // 1 is already free by now and 99 never came from this pool, so neither of the last two
    // releases may add an entry; a second 1 in the list would let two users hold the same object.
    pool.Release(99);
    EXPECT_THAT(std::vector(pool.Free().begin(), pool.Free().end()), ElementsAre(1));

    EXPECT_EQ(pool.Get(), 1);
    EXPECT_EQ(pool.Get(), 3);
    // With 1, 2 and 3 all in use the pool has to call the factory, whose exception passes through
    // and leaves both counts as they were.
    EXPECT_THROW(pool.Get(), TimeoutException);
    EXPECT_EQ(pool.OccupiedCount(), 3);
    EXPECT_EQ(pool.FreeCount(), 0);
}

TEST(MultiPool, KeepsItsKeysApartAndTheFirstFactory) {
    MultiPool<char, int> pools;
    pools.RegisterFactory('a', [next = 10]() mutable { return next++; });
    // A second factory for the same key is ignored; were it to win, Get('a') would return -1
    // below.
    pools.RegisterFactory('a', [] { return -1; });
    pools.RegisterFactory('b', [next = 20]() mutable { return next++; });
    EXPECT_THROW(pools.Get('c'), KeyNotFoundException);
    EXPECT_THROW(pools.Release('a', 10), KeyNotFoundException);

    EXPECT_EQ(pools.Get('a'), 10);
    EXPECT_EQ(pools.Get('b'), 20);
    // 10 belongs to 'a', so the pool of 'b' ignores it and 'a' goes on to 11 instead of reusing
    // 10.
    pools.Release('b', 10);
    EXPECT_EQ(pools.Get('a'), 11);
    pools.Release('b', 20);
    EXPECT_EQ(pools.Get('b'), 20);
}

struct Marker final : Component {
    static void Describe(Fields<Marker>& fields) { fields.Inject(&Marker::creator); }

    IObjectCreator* creator = nullptr;
};

REGISTER_TYPE(Marker, Component);

TEST(ObjectCreator, InjectsAndPlacesWhatItClones) {
    Testing::TestWorld world;
    world.GetContainer().BindSingle<ObjectCreator>();
    auto& creator = world.GetContainer().Resolve<IObjectCreator>();
    const auto& original = world.Load<Marker>(R"({"rotation": [0, 90, 0], "components": {"Marker": {}}})");
    Transform& parent = world.Spawn(R"({"position": [5, 0, 0]})").GetTransform();

    const Marker& placed = creator.Instantiate(original, &parent, Vec3(1, 2, 3));
    EXPECT_EQ(placed.creator, &creator);
    // The given position is in world space: under a parent at x = 5, world x = 1 becomes local 1 -
    // 5 = -4. The original's turn of 90 degrees is not carried over to the clone.
    EXPECT_EQ(placed.GetTransform().LocalPosition(), Vec3(-4, 2, 3));
    EXPECT_EQ(placed.GetTransform().Rotation(), NO_ROTATION);
    EXPECT_EQ(&TypeOf<Component>(placed), &TypeCache<Marker>::Value);

    const Marker& lasting = creator.InstantiatePersistent(original, &parent);
    EXPECT_EQ(lasting.GetSceneObject().GetScene(), world.GetContainer().Context().GetScene());

    Marker plain;
    creator.InjectInstance(plain);
    EXPECT_EQ(plain.creator, &creator);
    EXPECT_EQ(creator.CreateInjectedInstance<Marker>()->creator, &creator);
}

TEST(UniqueIdentifier, IsAFreshGuidUnlessGivenAText) {
    EXPECT_THAT(UniqueIdentifier().Value(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(UniqueIdentifier(), UniqueIdentifier());
    EXPECT_NE(UniqueIdentifier("abc"), UniqueIdentifier("ABC"));

    // An empty text counts as none, so a GUID is made: 32 digits and 4 hyphens. Both ways of
    // reading it must give the same one.
    UniqueIdentifier empty("");
    const std::string text = empty;
    EXPECT_EQ(text.size(), 36);
    EXPECT_EQ(empty.ToString(), text);
}

// Raises *steps just before each value it yields, so the count tells how far a caller really
// walked. The counter must outlive the generator.
Generator<int> CountTo(int limit, int* steps) {
    for (int i = 1; i <= limit; ++i) {
        ++*steps;
        co_yield i;
    }
}

TEST(FunctionalExtensions, SkipAnEmptyActionButStillAskAndWalk) {
    const std::function<void(int&)> none;
    int calls = 0;
    EXPECT_EQ(With(1, [](int& value) { return ++value > 5; }), 2);
    EXPECT_EQ(With(
                  1, [](int& value) { ++value; }, [] { return false; }),
              1);
    EXPECT_EQ(With(1, none, [&] { return ++calls > 0; }), 1);
    // One call of the condition above plus three steps of this walk make 4; an empty action skips
    // neither.
    Foreach(Sequence<int>([&] { return CountTo(3, &calls); }), none);
    EXPECT_EQ(calls, 4);

    std::vector numbers{5, 5, 5};
    Foreach(numbers, [](int& number, int index) { number += index; });
    // The numbers are now 5, 6, 7, which times 0, 1, 2 gives 0, 6, 14.
    EXPECT_THAT(Select(numbers, [](int number, int index) { return number * index; }), ElementsAre(0, 6, 14));
    EXPECT_EQ(Return(numbers, [](const auto& list) { return LastIndex(list); }), 2);
}

TEST(CollectionExtensions, TryFirstAndTryLastTellAMatchOfZeroFromNoMatch) {
    const std::vector numbers{3, 0, 4, 7};
    const auto isEven = [](int number) { return number % 2 == 0; };
    // The match is 0 itself, which a default value for "nothing found" could not be told from;
    // hence the optional.
    EXPECT_EQ(TryFirst(numbers, isEven), 0);
    EXPECT_EQ(TryLast(numbers, isEven), 4);
    EXPECT_EQ(TryFirst(Yield(1), isEven), std::nullopt);
    EXPECT_EQ(TryLast(Yield(1), isEven), std::nullopt);
}

TEST(CollectionExtensions, EveryElementAndEveryOrderComesUp) {
    const Testing::TestWorld world;
    int steps = 0;
    const Sequence<int> numbers([&] { return CountTo(3, &steps); });
    const Sequence<int> shuffled = Shuffle(numbers);
    std::set<int> picked;
    std::set<std::string> orders;
    // Walking the same shuffled object again gives a new order. If the six orders are equally
    // likely, 300 rounds miss one with a chance below 1e-22.
    for (int round = 0; round < 300; ++round) {
        picked.insert(RandomOne(numbers));
        std::string order;
        Foreach(shuffled, [&](int number) { order += std::to_string(number); });
        orders.insert(order);
    }
    EXPECT_THAT(picked, ElementsAre(1, 2, 3));
    EXPECT_THAT(orders, ElementsAre("123", "132", "213", "231", "312", "321"));
    EXPECT_THROW(RandomOne(std::vector<int>()), OutOfRangeException);
}

TEST(ListWrapper, ChecksEveryPosition) {
    struct Numbers : Trelvik::Utility::ListWrappers::ListWrapper<int> {
    } numbers;
    numbers.List = {1, 2, 1};
    // Position 3 equals the size, so this appends. From 1, 2, 1, 4 Remove then takes only the
    // first 1, leaving 2, 1, 4.
    numbers.Insert(3, 4);
    EXPECT_TRUE(numbers.Remove(1));
    EXPECT_FALSE(numbers.Remove(9));
    std::array<int, 4> copy{};
    numbers.CopyTo(copy, 1);
    EXPECT_THAT(copy, ElementsAre(0, 2, 1, 4));

    EXPECT_THROW(numbers[3], OutOfRangeException);
    EXPECT_THROW(numbers.RemoveAt(-1), OutOfRangeException);
    EXPECT_THROW(numbers.Insert(4, 0), OutOfRangeException);
    EXPECT_THROW(numbers.CopyTo(copy, 2), OutOfRangeException);
}

template <class T>
T Read(std::string_view text) {
    return DataReader(Json::Parse(text), "test", DataReader::Rules::Asset).As<T>();
}

TEST(Serializables, PairTheirListsUpAndWriteWhatTheyHoldNow) {
    using Dictionary = SerializableDictionary<std::string, int>;
    const auto pairs = [](const Dictionary& dictionary) { return std::vector(dictionary.begin(), dictionary.end()); };
    // Keys and values pair up by position: a=1, b=2, a=3. The later "a" wins but keeps the first
    // place, and "c" is dropped for want of a value.
    auto dictionary = Read<Dictionary>(R"({"keyData": ["a", "b", "a", "c"], "valueData": [1, 2, 3]})");
    EXPECT_THAT(pairs(dictionary), ElementsAre(Pair("a", 3), Pair("b", 2)));
    dictionary["z"] = 9;
    EXPECT_EQ(Codec<Dictionary>::Write(dictionary, nullptr).ToString(),
              R"({"keyData":["a","b","z"],"valueData":[3,2,9]})");

    const auto set = Read<SerializableHashSet<int>>(R"({"valueData": [2, 1, 2]})");
    EXPECT_EQ(Codec<SerializableHashSet<int>>::Write(set, nullptr).ToString(), R"({"valueData":[2,1]})");

    const auto build = [](const std::vector<std::string>& words) {
        return SerializableDictionaryUtility::ToSerializableDictionary<std::string, int>(
            words, [](const std::string& word) { return word.substr(0, 1); }, &std::string::size);
    };
    EXPECT_THAT(pairs(build({"one", "three"})), ElementsAre(Pair("o", 3), Pair("t", 5)));
    // Both words begin with "t". Building from a list refuses a repeated key, whereas reading from
    // JSON lets the last one win.
    EXPECT_THROW(build({"two", "three"}), DuplicateKeyException);
}

} // namespace
