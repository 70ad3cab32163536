/*
 * Runs a small market through the container to check injection, lifetimes and error messages. The
 * fixture writes a context asset and a scene, then restarts the world so that MarketInstaller's
 * bindings are in place before the scene's Shopper is created. Market, Dairy and Bakery refer to
 * one another in a circle, which works because the stalls receive their references after
 * construction. The types log their callbacks, and the tests read the order of events from that
 * log.
 */
#include "Engine/Core/Fields.h"
#include "Engine/Core/IDisposable.h"
#include "Engine/Injection/Installer.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::TestWorld;
using testing::ThrowsMessage;

struct IStall {
    virtual ~IStall() = default;
};

struct IBakery : IStall {
    // Bakery is registered under IBakery alone; this link is what makes it count as an IStall and
    // reach Market's list.
    static void Describe(Fields<IBakery>& fields) { fields.Extends<IStall>(); }
};

struct Basket {};

/// Needs every stall for its constructor, while the stalls need it.
struct Market final : IStartUpCallback, ITickCallback {
    // The stalls must exist before this constructor can run, so they cannot ask for Market in
    // constructors of their own.
    static void Describe(Fields<Market>& fields) { fields.Constructor<std::vector<IStall*>>(); }
    explicit Market(std::vector<IStall*> stalls) : stalls(std::move(stalls)) {}
    void Initialize() override { Log::Info("market opens"); }
    void Tick() override { Log::Info("market ticks"); }

    std::vector<IStall*> stalls;
};

struct Dairy final : IStall, IDisposable {
    static void Describe(Fields<Dairy>& fields) { fields.Inject(&Dairy::bakery, &Dairy::basket); }
    void Dispose() override { Log::Info("dairy closes"); }

    IBakery* bakery = nullptr;
    std::shared_ptr<Basket> basket;
};

struct Bakery final : IBakery {
    // Mixes a field with a method: dairy is set directly, while Construct receives its arguments
    // from the container.
    static void Describe(Fields<Bakery>& fields) { fields.Inject(&Bakery::dairy, &Bakery::Construct); }
    void Construct(Market& at, std::shared_ptr<Basket> own) {
        market = &at;
        basket = std::move(own);
    }

    Dairy* dairy = nullptr;
    Market* market = nullptr;
    std::shared_ptr<Basket> basket;
};

struct Shopper final : Component {
    static void Describe(Fields<Shopper>& fields) {
        fields.Inject(&Shopper::market);
        // Stores what the hook saw in state that belongs to the run, so a test can later tell how
        // many shoppers existed at that moment.
        fields.StartUpHook([] { RunState<std::vector<Shopper*>>() = World::Current().FindComponents<Shopper>(); });
    }
    void OnCreate() override { Log::Info("shopper sees {} stalls", market->stalls.size()); }
    void OnDestroy() override { Log::Info("shopper leaves"); }

    Market* market = nullptr;
};

struct Receipt {
    static void Describe(Fields<Receipt>& fields) { fields.Inject(&Receipt::total, &Receipt::basket); }

    int total = 0;
    Basket* basket = nullptr;
};

struct MarketInstaller final : Installer {
    void InstallBindings() override {
        GetContainer().BindSingle<Market>();
        GetContainer().BindSingle<Dairy>();
        GetContainer().BindSingle<Bakery>();
        GetContainer().BindTransient<Basket>();
        // Created on request rather than at start: until a test asks for it, the scene's Visitor
        // is the one Shopper there is.
        GetContainer().BindNewComponent<Shopper>("Regular");
    }
};

REGISTER_INTERFACE(IStall);
REGISTER_INTERFACE(IBakery);
REGISTER_TYPE(Basket);
REGISTER_TYPE(Receipt);
REGISTER_TYPE(Market, IStartUpCallback, ITickCallback);
REGISTER_TYPE(Dairy, IStall, IDisposable);
REGISTER_TYPE(Bakery, IBakery);
REGISTER_TYPE(Shopper, Component);
REGISTER_TYPE(MarketInstaller, Installer);

class ContainerTest : public testing::Test {
protected:
    ContainerTest() {
        world.WriteAsset("MarketContext.json", R"({"components": {"MarketInstaller": {}}})");
        world.WriteAsset("Scenes/Square.json", R"({"children": {"Visitor": {"components": {"Shopper": {}}}}})");
        // Must follow the two writes, since the restart reads both assets by name.
        world.Restart("MarketContext", "Square");
    }

    TestWorld world;
};

TEST_F(ContainerTest, ServicesReferToEachOtherInCirclesAndTransientsAreNotShared) {
    Container& container = world.GetContainer();
    auto& dairy = container.Resolve<Dairy>();
    auto& bakery = container.Resolve<Bakery>();

    EXPECT_EQ(dairy.bakery, &bakery);
    EXPECT_EQ(bakery.dairy, &dairy);
    // The list follows the order of binding, Dairy before Bakery.
    EXPECT_THAT(bakery.market->stalls, ElementsAre(&dairy, &bakery));
    EXPECT_TRUE(dairy.basket && bakery.basket);
    // Both baskets come from the same transient binding, yet each request made a new one.
    EXPECT_NE(dairy.basket, bakery.basket);
}

TEST_F(ContainerTest, StartsBeforeTheFirstSceneAndDisposesAfterTheLastObject) {
    EXPECT_EQ(RunState<std::vector<Shopper*>>().size(), 1) << "start-up hooks run after the first scene has loaded";
    world.Step();
    world.Quit();
    EXPECT_THAT(world.Log().Messages(LogType::Log),
                ElementsAre("market opens", "shopper sees 2 stalls", "market ticks", "shopper leaves", "dairy closes"));
}

TEST_F(ContainerTest, WhatItCreatesIsInjectedBeforeItsFirstCallbackAndSurvivesSceneLoads) {
    const Ref<Shopper> bound = world.GetContainer().Get<Ref<Shopper>>();
    const Ref<Shopper> clone =
        world.GetContainer().Instantiate(world.Load<Shopper>(R"({"components": {"Shopper": {}}})"));
    // Three shoppers: the scene's Visitor, the bound one that Get created, and the clone. The
    // loaded original logs nothing. A missing Market would already have failed inside OnCreate,
    // which reads its stalls.
    EXPECT_EQ(world.Log().Count("shopper sees 2 stalls"), 3);
    EXPECT_EQ(bound->GetSceneObject().Name(), "Regular");

    SceneLoader::Current().LoadAsync("Square");
    world.Step();
    // The one that leaves is the old scene's Visitor; the two made by the container outlive the
    // change of scene.
    EXPECT_EQ(world.Log().Count("shopper leaves"), 1);
    EXPECT_TRUE(bound && clone);
}

TEST_F(ContainerTest, ExtraArgumentsComeFirstAndBadRequestsSayWhoAsked) {
    Container& container = world.GetContainer();
    const Basket basket;
    const auto total = std::make_shared<int>(12);
    // The int is shared with the receipt's maker, while the basket is merely borrowed and has to
    // outlive the receipt.
    const auto receipt = container.Create<Receipt>({total, AnyObject::Borrow(basket)});
    EXPECT_EQ(receipt->total, 12);
    EXPECT_EQ(receipt->basket, &basket);

    EXPECT_THAT([&] { container.Create<Receipt>(); },
                ThrowsMessage<KeyNotFoundException>(AllOf(HasSubstr("bound as int"), HasSubstr("Receipt asks"))));
    // With the int supplied, the basket is next. It is bound as transient, and Receipt takes a
    // bare pointer, which could not keep a new basket alive as the shared_ptr in Dairy does.
    EXPECT_THAT([&] { container.Create<Receipt>({total}); },
                ThrowsMessage<InvalidOperationException>(HasSubstr("transient")));
    // Two bindings satisfy IStall, so a single one cannot be chosen; Market avoids this by asking
    // for a vector.
    EXPECT_THAT([&] { container.Resolve<IStall>(); },
                ThrowsMessage<InvalidOperationException>(HasSubstr("Both Dairy and Bakery")));
}

} // namespace
} // namespace Engine
