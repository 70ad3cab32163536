/*
 * Checks how configs are looked up after the provider has loaded its collection, and how a
 * composite config finds its parts. The provider is filled from a JSON asset, either by the
 * start-up helper or by calling its Initialize and stepping the world until the task ends. Lookups
 * go by identifier or by exact class. A composite config falls back on its parent for the parts it
 * lacks.
 */
#include "Services/Configs/CompositeConfig.h"
#include "Support/StartUp.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Trelvik::Configs;
using Testing::StartServices;
using Testing::TestWorld;

namespace {

// Being a TypedConfig makes it retrievable by class alone, which OfferConfig below is not.
struct RulesConfig final : TypedConfig {};

struct OfferConfig final : Config {
    static void Describe(Fields<OfferConfig>& fields) { fields.Add("offer", &OfferConfig::offer); }

    CompositeConfig offer;
};

REGISTER_TYPE(RulesConfig, TypedConfig);
REGISTER_TYPE(OfferConfig, Config);

TEST(ConfigProvider, FindsEveryConfigByIdentifierAndTypedOnesByTheirExactClass) {
    TestWorld world;
    // The offers stand in the order z, a, so that the check of GetAll can tell document order from
    // sorted order.
    StartServices(world, R"({"class": "OfferConfig", "Guid": {"Value": "z"}},
                            {"class": "RulesConfig", "Guid": {"Value": "rules"}},
                            {"class": "OfferConfig", "Guid": {"Value": "a"}})");
    const IConfigProvider& configs = world.GetContainer().Resolve<IConfigProvider>();

    EXPECT_EQ(&configs.Get<RulesConfig>(), configs.Get("rules"));
    // The base class finds nothing although a RulesConfig is loaded, because the class must match
    // exactly.
    EXPECT_THROW(configs.Get<TypedConfig>(), KeyNotFoundException);
    // Two offers are loaded, but a plain Config is not indexed by class, so the lookup gives null.
    EXPECT_EQ(configs.TryGet<OfferConfig>(), nullptr);

    EXPECT_EQ(configs.Get<OfferConfig>(""), nullptr);
    EXPECT_EQ(configs.TryGet("unknown"), nullptr);
    EXPECT_THROW(configs.Get("unknown"), KeyNotFoundException);
    // The identifier exists but belongs to a config of another class, which is a different failure
    // from an unknown one.
    EXPECT_THROW(configs.Get<OfferConfig>("rules"), InvalidCastException);

    auto offers = configs.GetAll<OfferConfig>();
    EXPECT_THAT(std::vector(offers.begin(), offers.end()),
                testing::ElementsAre(configs.Get<OfferConfig>("z"), configs.Get<OfferConfig>("a")));
}

TEST(ConfigProvider, ReportsItsProgressAndKnowsNothingUntilItIsDone) {
    TestWorld world;
    world.WriteAsset("Config Collection.json",
                     R"({"class": "ConfigCollection", "Configs": [{"class": "RulesConfig"}]})");
    ConfigProvider provider;
    std::vector<float> progress;
    Detach(provider.Initialize([&](float value) { progress.push_back(value); }));
    // The load has started but no frame has run yet, so the provider still behaves as if it were
    // empty.
    EXPECT_THROW(provider.Get<RulesConfig>(), KeyNotFoundException);
    world.Step(3);
    // Progress is reported a single time, with 1, when the load is done.
    EXPECT_THAT(progress, testing::ElementsAre(1));
    EXPECT_TRUE(provider.TryGet<RulesConfig>());
}

TEST(ConfigProvider, ABrokenCollectionFailsItsStepAndSaysWhy) {
    struct Case {
        std::string collection, reason;
    };
    const auto of = [](const std::string& configs) {
        return R"({"class": "ConfigCollection", "Configs": [)" + configs + "]}";
    };
    // Each collection breaks one rule: the root class, no empty entry, one typed config per class,
    // unique identifiers and resolvable references. The reason must name the entries at fault.
    for (
        const auto& [collection, reason] : {
            Case{R"({"class": "RulesConfig"})", "not a ConfigCollection"},
            {of(R"({"class": "RulesConfig"}, null)"), "Configs[1]: the entry is empty"},
            {of(R"({"class": "RulesConfig"}, {"class": "RulesConfig"})"),
             "Configs: Configs[0] and Configs[1] are both a RulesConfig"},
            {of(R"({"class": "OfferConfig", "Guid": {"Value": "a"}}, {"class": "RulesConfig", "Guid": {"Value": "a"}})"),
             "Configs: Configs[0] and Configs[1] have the same identifier, a;"},
            {of(R"("Nowhere")"), "Nowhere"},
        }) {
        TestWorld world;
        world.WriteAsset("Config Collection.json", collection);
        ConfigProvider provider;
        // The failure stays in the task, so the task is kept and its result is asked for once it
        // has completed.
        const Task<> load = provider.Initialize([](float) {});
        ASSERT_TRUE(world.RunUntil([&] { return load.IsCompleted(); }));
        EXPECT_THAT([&] { load.GetResult(); }, testing::ThrowsMessage<Exception>(testing::HasSubstr(reason)));
    }
}

TEST(CompositeConfig, FindsAPartByItsExactClassOrAsksItsParent) {
    TestWorld world;
    // Refers to the composite inside the loaded config, and the child keeps a pointer to it.
    const CompositeConfig& parent = world
                                        .Load<OfferConfig>(R"({"class": "OfferConfig", "offer": {"parts": [
        {"class": "IntValue", "Value": 5}, {"class": "String", "Value": "Sale"}, {"class": "Bestseller"}]}})")
                                        .offer;
    CompositeConfig child(&parent);
    const auto title = std::make_shared<String>();
    title->Value = "Big sale";
    // Adding a second part of the same class replaces the first, so the title wins and the child
    // ends up with one part.
    child.Add(std::make_shared<String>()).Add(title);

    EXPECT_EQ(ValueOf(child.Get<String>()), "Big sale");
    EXPECT_EQ(ValueOf(child.Get<IntValue>()), 5);
    // Neither the child nor its parent has a part of the exact class Int, so the value is 0 and
    // not the 5 of the IntValue.
    EXPECT_EQ(ValueOf(child.Get<Int>()), 0);
    EXPECT_TRUE(child.TryGet<Bestseller>());
    // Cuts the child off from its parent for good, so it has to follow the lookups that rely on
    // the parent.
    EXPECT_FALSE(child.SetParent(nullptr).TryGet<Bestseller>());
    EXPECT_EQ(std::distance(child.begin(), child.end()), 1);

    // Unlike Add, a document with two parts of one class is refused.
    EXPECT_THROW(world.Load<OfferConfig>(
                     R"({"class": "OfferConfig", "offer": {"parts": [{"class": "Bool"}, {"class": "Bool"}]}})"),
                 DuplicateKeyException);
}

} // namespace
