/*
 * Checks that the list of a class serves its own instances before those of derived classes,
 * follows later changes and may change while it is being walked. The first test uses fixed
 * examples. The second makes random additions and removals, mirrors each of them in a model of its
 * own, and compares the two in every round.
 */
#include "Engine/Core/Random.h"
#include "Units/LifetimeManagement/Probes.h"

#include <map>

using namespace Testing;

namespace {

using LifetimeListTest = UnitWorld;

TEST_F(LifetimeListTest, HoldsItsOwnClassFirstAndRemovesBySwappingBack) {
    // This copy is taken while the list is still empty, yet it shows the animals added later, so
    // it is a view and not a snapshot.
    const auto animals = *Lifetime::GetList<Animal>();
    const Ref<Animal> a = world.Add<Cat>(), b = world.Add<Cat>(), c = world.Add<Cat>(), plain = world.Add<Animal>();
    EXPECT_THAT(animals.ToList(), ElementsAre(plain, a, b, c));
    // The last cat fills the gap within the cats' part: a, b, c becomes c, b, and plain stays in
    // front.
    a->Release();
    EXPECT_THAT(animals.ToList(), ElementsAre(plain, c, b));
    EXPECT_EQ(Lifetime::GetList<IFurry>()->Count(), 2);

    // Three animals are left, so valid indexes run from 0 to 2, and -1 and 3 are the nearest ones
    // outside.
    for (const int index : {-1, 3}) {
        EXPECT_THAT([&] { animals[index]; }, testing::ThrowsMessage<OutOfRangeException>("Testing::Animal"));
    }

    auto enumerator = animals.GetEnumerator();
    EXPECT_TRUE(enumerator.MoveNext() && enumerator.MoveNext());
    // The list grows while the enumerator stands in it, and Reset must still lead back to the
    // first item.
    world.Add<Animal>();
    enumerator.Reset();
    EXPECT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), plain.Get());
}

TEST_F(LifetimeListTest, UnderAnyChangesEachItemIsServedOnceAndNeverAfterItsRemoval) {
    // The model: each class's own instances, in the order that swap-back removal leaves.
    const std::array classes{&TypeOf<Animal>(), &TypeOf<Cat>(), &TypeOf<Fish>()};
    std::map<const Type*, std::vector<Animal*>> own;
    std::vector<Animal*> listed;
    const auto add = [&] {
        // The upper bound is exclusive, so 0 to 2 picks one of the three classes.
        const Type& type = *classes[Random::Range(0, 3)];
        listed.push_back(&dynamic_cast<Animal&>(SceneObject::Create().AddComponent(type)));
        own[&type].push_back(listed.back());
    };
    // Must not run on an empty list. The victim is released but not destroyed, so its type can
    // still be read for the model. The iterator is erased last because the lines before it need
    // it.
    const auto remove = [&] {
        const auto victim = listed.begin() + Random::Range(0, int(listed.size()));
        (*victim)->Release();
        InternalListExtensions::RemoveAndSwapBack(own[&TypeOf(**victim)], *victim);
        listed.erase(victim);
    };
    const auto ownOf = [](const std::vector<Ref<Animal>>& items, const Type* type) {
        std::vector<Animal*> found;
        for (const Ref<Animal>& item : items) {
            if (&TypeOf(*item) == type) {
                found.push_back(item.Get());
            }
        }
        return found;
    };

    for (int round = 0; round < 300; ++round) {
        while (listed.size() < 10) {
            add();
        }
        const std::vector<Ref<Animal>> items = Lifetime::GetList<Animal>()->ToList();
        ASSERT_EQ(items.size(), listed.size());
        // Animals made as plain Animal must fill exactly the front of the list. The loop below
        // compares class by class, as the order among derived classes is left open.
        const auto firstItems = std::vector(items.begin(), items.begin() + std::ssize(own[classes[0]]));
        ASSERT_EQ(ownOf(firstItems, classes[0]), own[classes[0]]) << "the list's own class comes first";
        for (const Type* type : classes) {
            ASSERT_EQ(ownOf(items, type), own[type]) << type->Name() << " in round " << round;
        }

        std::map<Animal*, int> served;
        for (Animal& animal : *Lifetime::GetList<Animal>()) {
            // The model is already up to date here, so an item that was released earlier in this
            // walk would be missing from it.
            ASSERT_THAT(listed, testing::Contains(&animal));
            ASSERT_EQ(++served[&animal], 1);
            for (int changes = Random::Range(0, 3); changes > 0; --changes) {
                // With nothing left to remove, the step adds instead.
                Random::Range(0, 2) == 0 || listed.empty() ? add() : remove();
            }
        }
        // Items added during the walk count too: whatever is still listed at the end was served
        // exactly once.
        for (Animal* animal : listed) {
            ASSERT_EQ(served[animal], 1) << "round " << round;
        }
    }
}

} // namespace
