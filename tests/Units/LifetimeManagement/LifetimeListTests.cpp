#include "Engine/Core/Random.h"
#include "Units/LifetimeManagement/Probes.h"

#include <map>

using namespace Testing;

namespace {

using LifetimeListTest = UnitWorld;

TEST_F(LifetimeListTest, HoldsItsOwnClassFirstAndRemovesBySwappingBack) {
    const auto animals = *Lifetime::GetList<Animal>();
    const Ref<Animal> a = world.Add<Cat>(), b = world.Add<Cat>(), c = world.Add<Cat>(), plain = world.Add<Animal>();
    EXPECT_THAT(animals.ToList(), ElementsAre(plain, a, b, c));
    a->Release();
    EXPECT_THAT(animals.ToList(), ElementsAre(plain, c, b));
    EXPECT_EQ(Lifetime::GetList<IFurry>()->Count(), 2);

    for (const int index : {-1, 3}) {
        EXPECT_THAT([&] { animals[index]; }, testing::ThrowsMessage<OutOfRangeException>("Testing::Animal"));
    }

    auto enumerator = animals.GetEnumerator();
    EXPECT_TRUE(enumerator.MoveNext() && enumerator.MoveNext());
    world.Add<Animal>();
    enumerator.Reset();
    EXPECT_TRUE(enumerator.MoveNext());
    EXPECT_EQ(enumerator.Current(), plain.Get());
}

TEST_F(LifetimeListTest, UnderAnyChangesEachItemIsServedOnceAndNeverAfterItsRemoval) {
    std::vector<Animal*> listed;
    const auto add = [&] {
        const Type& type = *std::array{&TypeOf<Animal>(), &TypeOf<Cat>(), &TypeOf<Fish>()}[Random::Range(0, 3)];
        listed.push_back(&dynamic_cast<Animal&>(SceneObject::Create().AddComponent(type)));
    };
    const auto remove = [&] {
        const auto victim = listed.begin() + Random::Range(0, int(listed.size()));
        (*victim)->Release();
        listed.erase(victim);
    };

    for (int round = 0; round < 300; ++round) {
        while (listed.size() < 10) {
            add();
        }
        std::map<Animal*, int> served;
        for (Animal& animal : *Lifetime::GetList<Animal>()) {
            ASSERT_THAT(listed, testing::Contains(&animal));
            ASSERT_EQ(++served[&animal], 1);
            for (int changes = Random::Range(0, 3); changes > 0; --changes) {
                Random::Range(0, 2) == 0 || listed.empty() ? add() : remove();
            }
        }
        for (Animal* animal : listed) {
            ASSERT_EQ(served[animal], 1) << "round " << round;
        }
    }
}

} // namespace
