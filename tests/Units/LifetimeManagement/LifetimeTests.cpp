/*
 * Tests how the registry reports construction, initialization and disposal to its listeners.
 * Listeners write lines into the Journal, and Journal::Take returns and clears them, so each
 * expectation covers only what happened since the last Take. The tests fix the order of the
 * reports, what late listeners are told, and what happens when a listener registers, destroys,
 * throws or is already gone. The last one covers the registry's own life across a quit and
 * restart.
 */
#include "Engine/Core/Fields.h"
#include "Engine/Scene/World.h"
#include "Units/LifetimeManagement/Probes.h"

using namespace Testing;

namespace {

auto Writes(const std::string& line) {
    return [line](auto&) { Journal::Write(line); };
}

/// Follows one instance and its whole type in every way there is, on the node of `T`.
template <class T>
struct Follower {
    // Registers from the broadest listener to the narrowest, the reverse of the order in which
    // reports are expected. A dispatch that simply went by order of registration would therefore
    // fail the test.
    explicit Follower(T& instance)
        : name(TypeOf<T>().Name()), observer(name + " observer"), perceiver(name + " perceiver") {
        const auto untyped = Writes(name + " untyped");
        Lifetime::AddConstructedCallback(TypeOf<T>(), untyped);
        Lifetime::AddInitializedCallback(TypeOf<T>(), untyped);
        Lifetime::AddDisposedCallback(TypeOf<T>(), untyped);
        const auto typed = Writes(name + " typed");
        Lifetime::AddConstructedCallback<T>(typed);
        // With false as the last argument, instances that are already listed are not reported at
        // once.
        Lifetime::AddCallbacks<T>(typed, typed, false);
        Lifetime::AddPerceiver<T>(perceiver);
        Lifetime::OnConstructedCallbackOnce(instance, Writes(name + " once"));
        Lifetime::OnInitializedCallbackOnce(instance, Writes(name + " once"));
        const auto own = Writes(name + " instance");
        Lifetime::AddInstanceConstructedCallback(instance, own);
        Lifetime::AddInstanceInitializedCallback(instance, own);
        Lifetime::AddInstanceDisposedCallback(instance, own);
        LifetimeExtensions::AddObserver(instance, observer, true);
    }

    std::string name;
    Journalling<T, ILifetimeObserver> observer;
    Journalling<T, ILifetimePerceiver> perceiver;
};

struct LifetimeTest : UnitWorld {
    /// One that has reported nothing yet.
    template <class T>
    T& AddDormant() {
        // The object is switched off before the component is added, so that listeners can be
        // attached ahead of the first report.
        SceneObject& object = SceneObject::Create();
        object.SetActive(false);
        return object.AddComponent<T>();
    }
};

// Followers are created for the interface first and the class last, while the reports run the
// other way: Cat, Animal, IFurry.
TEST_F(LifetimeTest, AReportRunsThroughTheClassThenItsBaseThenItsInterface) {
    Cat& cat = AddDormant<Cat>();
    const Follower<IFurry> interface(cat);
    const Follower<Animal> base(cat);
    const Follower<Cat> exact(cat);

    // Builds the expected lines, five for each node, or six where the one-time callbacks still
    // fire.
    const auto order = [](const std::string& step, bool once) {
        std::vector<std::string> lines;
        for (const std::string node : {"Cat ", "Animal ", "IFurry "}) {
            lines.insert(lines.end(), {node + "observer " + step + " Cat", node + "instance"});
            if (once) {
                lines.push_back(node + "once");
            }
            lines.insert(lines.end(), {node + "perceiver " + step + " Cat", node + "typed", node + "untyped"});
        }
        return lines;
    };
    cat.ForceConstruct();
    EXPECT_EQ(Journal::Take(), order("constructed", true));
    cat.Start();
    EXPECT_EQ(Journal::Take(), order("initialized", true));

    // On disposal the object's own class turns the usual order round: listeners to the whole type
    // come before those to the instance.
    std::vector<std::string> disposal = {"Cat perceiver disposed Cat", "Cat typed", "Cat untyped",
                                         "Cat observer disposed Cat", "Cat instance"};
    const auto usual = order("disposed", false);
    // The first five lines of the usual order belong to Cat and are replaced by the ones above.
    // Animal and IFurry keep theirs, which gives 15 lines in all.
    disposal.insert(disposal.end(), usual.begin() + 5, usual.end());
    cat.Release();
    EXPECT_EQ(Journal::Take(), disposal);

    // Picking a released cat reports initialization again but not construction, and the one-time
    // callbacks are used up by now.
    cat.Pick();
    EXPECT_EQ(Journal::Take(), order("initialized", false));
    EXPECT_EQ(Lifetime::GetCached<Cat>(), nullptr);
}

TEST_F(LifetimeTest, LateComersAreToldOfWhatIsListed) {
    const auto fish = world.Add<Fish>();
    fish->Start();
    const auto cat = world.Add<Cat>();

    Journalling<Animal, ILifetimePerceiver> perceiver("p");
    Lifetime::AddPerceiver<Animal>(perceiver);
    // A second registration repeats the initialized pair but not the constructed pair, and the
    // second removal below is silent. The cat comes before the older fish because items are
    // grouped by class. It is reported as initialized although only the fish was started.
    Lifetime::AddPerceiver<Animal>(perceiver);
    Lifetime::RemovePerceiver<Animal>(perceiver);
    Lifetime::RemovePerceiver<Animal>(perceiver);
    EXPECT_THAT(Journal::Take(),
                ElementsAre("p constructed Cat", "p constructed Fish", "p initialized Cat", "p initialized Fish",
                            "p initialized Cat", "p initialized Fish", "p disposed Cat", "p disposed Fish"));

    Journalling<Animal, ILifetimeObserver> observer("o");
    for (Animal* animal : std::initializer_list<Animal*>{cat.Get(), fish.Get()}) {
        // Only the started fish leads to a report: constructed when the observer is added,
        // disposed on the first removal and nothing on the second.
        Lifetime::AddObserver(*animal, observer, true);
        Lifetime::RemoveObserver(animal, observer, true);
        Lifetime::RemoveObserver(animal, observer, true);
    }
    EXPECT_THAT(Journal::Take(), ElementsAre("o constructed Fish", "o disposed Fish"));

    // Kept as delegates because removal has to be given the same callbacks that were added.
    const Delegate<Animal&> come = Writes("come"), go = Writes("go"), own = Writes("own");
    Lifetime::AddCallbacks<Animal>(come, go, true);
    Lifetime::RemoveCallbacks<Animal>(come, go, true);
    // The fish is already initialized, so this callback and the one-time callback below run at
    // once. The first is then removed and the second is spent, which is why Release and Pick add
    // no lines.
    Lifetime::AddInstanceInitializedCallback<Animal>(*fish, own);
    Lifetime::RemoveInstanceInitializedCallback<Animal>(*fish, own);
    Lifetime::OnInitializedCallbackOnce(*fish, Writes("once"));
    fish->Release();
    fish->Pick();
    EXPECT_THAT(Journal::Take(), ElementsAre("come", "come", "go", "go", "own", "once"));
}

// Each Journalling base has a name of its own. The two perceivers keep the empty one, so their
// lines begin with a space.
struct Keeper final : LifetimeBehaviour,
                      Journalling<Cat, ILifetimePerceiver>,
                      Journalling<Fish, ILifetimePerceiver>,
                      Journalling<Animal, ILifetimeObserver> {};
REGISTER_TYPE(Keeper, LifetimeBehaviour, ILifetimePerceiver<Cat>, ILifetimePerceiver<Fish>, ILifetimeObserver<Animal>);

TEST_F(LifetimeTest, ALifetimeClassPerceivesAndObservesFromItsConstructionToItsDisposal) {
    const auto cat = world.Add<Cat>();
    Lifetime::AddConstructedCallback<ILifetime>(Writes("everyone else"));
    const auto keeper = world.Add<Keeper>();
    keeper->Start();
    // The keeper's own construction is reported first. Only then does it start to perceive, and it
    // is told of the cat that was already there.
    EXPECT_THAT(Journal::Take(), ElementsAre("everyone else", " constructed Cat", " initialized Cat"));

    const auto fish = world.Add<Fish>();
    keeper->Journalling<Animal, ILifetimeObserver>::name = "observer";
    Lifetime::AddObserver<Animal>(*cat, *keeper, false);
    Lifetime::AddObserver<Animal>(*fish, *keeper, false);
    fish->Release();
    EXPECT_THAT(Journal::Take(),
                ElementsAre(" constructed Fish", "everyone else", " disposed Fish", "observer disposed Fish"));

    keeper->Release();
    // The keeper's disposal ends its perceiving and observing with a last report about the cat.
    // The fish is no longer listed and gets none, and neither Pick nor the cat's release is heard.
    fish->Pick();
    cat->Release();
    EXPECT_THAT(Journal::Take(), ElementsAre(" disposed Cat", "observer disposed Cat"));
}

TEST_F(LifetimeTest, AListenerMayRegisterOrDestroyAndMayBeGone) {
    Journalling<Cat, ILifetimePerceiver> late("late");
    Cat& cat = AddDormant<Cat>();
    {
        Journalling<Cat, ILifetimePerceiver> freed("freed");
        // The perceiver is destroyed while still registered, and later reports must pass it over.
        Lifetime::AddPerceiver<Cat>(freed);
    }
    Lifetime::AddInstanceInitializedCallback(cat, [&](Cat& self) {
        Lifetime::AddPerceiver<Cat>(late);
        // Drops what registering has just written. Instance callbacks run before perceivers, so
        // the report under way still reaches the new perceiver and gives the first expected line.
        Journal::Take();
        Engine::Destroy(self.GetSceneObject());
    });
    cat.GetSceneObject().SetActive(true);
    world.Step();
    EXPECT_THAT(Journal::Take(), ElementsAre("late initialized Cat", "late disposed Cat"));
}

TEST_F(LifetimeTest, AFailingListenerEndsTheDispatchWithTheListsInOrder) {
    Cat& cat = AddDormant<Cat>();
    Lifetime::AddConstructedCallback<Cat>([](Cat&) { throw InvalidOperationException(); });
    Lifetime::AddConstructedCallback<Animal>(Writes("after"));
    EXPECT_THROW(cat.ForceConstruct(), InvalidOperationException);
    // The cat is already in the lists of its base and interface when the first listener throws.
    // Only the remaining listeners, such as the one for Animal, miss the report.
    EXPECT_EQ(Lifetime::GetCached<IFurry>(), &cat);
    EXPECT_THAT(Journal::Take(), IsEmpty());

    cat.Start();
    // The cat is started and has not been released, so reporting its destruction is refused.
    EXPECT_THROW(Lifetime::OnDestroyed(cat), Exception);
    EXPECT_THROW(Lifetime::GetList<Transform>(), KeyNotFoundException);
}

TEST_F(LifetimeTest, OneRegistryOutlastsScenesAndStopsWhenTheApplicationQuits) {
    Lifetime* const registry = Lifetime::Instance();
    EXPECT_EQ(registry->GetSceneObject().Name(), "Lifetime");
    EXPECT_EQ(registry->GetSceneObject().GetScene(), &World::Current().LastingScene());

    // A second registry does not survive the next frame, which leaves this Ref empty and the first
    // registry in charge.
    const auto second = world.Add<Lifetime>();
    world.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Lifetime::Instance(), registry);

    world.Add<Cat>();
    // The cat is still alive when the application quits, and its end must not be reported any
    // more.
    Lifetime::AddDisposedCallback<Cat>([](Cat&) { ADD_FAILURE() << "A report got through after the quit"; });
    // During the quit there is no list at all, whereas after the restart the list is there again
    // and empty.
    const auto listening = world.App().Quitting.Add([] { EXPECT_FALSE(Lifetime::GetList<Cat>()); });
    world.Restart();
    EXPECT_EQ(Lifetime::GetList<Cat>()->Count(), 0);
}

} // namespace
