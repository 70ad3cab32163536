/*
 * Tests the list that finds objects by instance id and the helper functions for plain vectors. The
 * main concern is what each removal does to the order, what it returns, and how destroyed objects,
 * nulls and empty lists are treated.
 */
#include "Units/LifetimeManagement/InstanceIdList.h"
#include "Units/UnitWorld.h"

using namespace Testing;
using namespace InternalListExtensions;

namespace {

// The objects are created after the base class, and so after the world they live in.
struct ListTest : UnitWorld {
    Ref<SceneObject> a = SceneObject::Create(), b = SceneObject::Create(), c = SceneObject::Create();
};

TEST_F(ListTest, AnInstanceIdListKeepsItsIndexThroughSwapsAndDeaths) {
    InstanceIdList<SceneObject> list;
    for (const auto& object : {a, b, c}) {
        list.Add(object);
    }
    EXPECT_THROW(list.Add(b), DuplicateKeyException);
    EXPECT_FALSE(list.AddUnique(b));
    // The list holds three items, so 3 is the first index past the end.
    EXPECT_THROW(list.RemoveAtSwapBack(3), OutOfRangeException);

    Destroy(c);
    world.Step();
    // Returns the index the item had. The last item, c, moves into place 0 and leaves c, b, so b
    // is later removed from index 1.
    EXPECT_EQ(list.RemoveSwapBack(a), 0);
    EXPECT_EQ(list.RemoveSwapBack(a), -1);
    // Although c has been destroyed, it is still found, at its new index.
    EXPECT_EQ(list.IndexOf(c), 0);
    EXPECT_EQ(list.RemoveWithIDSwapBack(b->GetInstanceID()), 1);
    EXPECT_EQ(list.IndexOf(b), -1);
    EXPECT_EQ(std::vector(list.begin(), list.end()), std::vector{c});
}

TEST_F(ListTest, EachRemovalKeepsOrSwapsAsItSays) {
    using List = std::vector<Ref<SceneObject>>;
    struct Case {
        std::function<int(List&)> change;
        int result;
        List after;
    };
    int index = 0;
    // Each case starts from a, b, a, c. Removing the first a in order gives b, a, c, while
    // swapping back gives c, b, a. Only the first entry spells out Case, which sets the type for
    // the rest. One case passes list[0], an element of the very list being changed, and both
    // copies of a must still go.
    for (const auto& [change, result, after] : {
             Case{[&](List& list) { return RemoveByID(list, a.Get()); }, true, {b, a, c}},
             {[&](List& list) { return RemoveByIDSwapBack(list, a); }, true, {c, b, a}},
             {[&](List& list) { return RemoveAndSwapBack(list, c); }, true, {a, b, a}},
             {[&](List& list) { return RemoveAndSwapBack(list, nullptr); }, false, {a, b, a, c}},
             {[&](List& list) { return RemoveAllByID(list, a); }, 2, {b, c}},
             {[&](List& list) { return RemoveAll(list, list[0]); }, 2, {b, c}},
             {[&](List& list) {
                  // Counts removed items, not distinct values: one c and two of a make 3.
                  return RemoveAll(list, List{c, a});
              },
              3,
              {b}},
             {[&](List& list) { return Replace(list, a, nullptr) + CheckEmptyItems(list); }, 2, {b, a, c}},
             {[&](List& list) { return AddUniqueByID(list, b); }, false, {a, b, a, c}},
         }) {
        List list{a, b, a, c};
        EXPECT_EQ(change(list), result) << "case " << index;
        EXPECT_EQ(list, after) << "case " << index++;
    }
}

TEST_F(ListTest, EmptyListsAndElementsAreHandled) {
    std::vector<int> none;
    EXPECT_EQ(RandomItem(none), std::nullopt);
    EXPECT_THROW(LastItem(none), OutOfRangeException);
    EXPECT_THAT(GetShuffledList(none), IsEmpty());
    // The lists share only null, which is enough for ContainsAny but not for Helper::Contains.
    EXPECT_TRUE(ContainsAny<Ref<SceneObject>>({nullptr, a}, {b, nullptr}));
    EXPECT_FALSE(Helper::Contains<Ref<SceneObject>>({nullptr, a}, {b, nullptr}));

    const std::vector sorted{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Nine different items have 362880 orders, so a shuffle is very unlikely to return the input
    // order by chance.
    EXPECT_THAT(GetShuffledList(sorted),
                testing::AllOf(testing::UnorderedElementsAreArray(sorted), testing::Ne(sorted)));
}

} // namespace
