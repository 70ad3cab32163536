/*
 * Checks how quitting, pausing and unpausing the application reach listeners that are bound in the
 * container or added by hand. Both listeners append to one vector, so it records the order between
 * them. They are bound before the component is spawned, and the calls are compared once, after the
 * application has quit.
 */
#include "Engine/Core/Fields.h"
#include "Services/AppCallbacks/AppCallbacksProvider.h"
#include "Support/TestWorld.h"

#include <gmock/gmock.h>

using namespace Trelvik::AppCallbacks;

namespace {

struct Listener final : IAppQuitListener, IAppPauseListener, IAppUnpauseListener {
    Listener(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}

    void OnQuit() override { calls.push_back(name + " quit"); }
    void OnPause() override { calls.push_back(name + " pause"); }
    void OnUnpause() override { calls.push_back(name + " unpause"); }

    std::string name;
    std::vector<std::string>& calls;
};

REGISTER_TYPE(Listener, IAppQuitListener, IAppPauseListener, IAppUnpauseListener);

TEST(AppCallbacksProvider, TellsEachListenerOnceInBindingOrder) {
    std::vector<std::string> calls;
    const auto first = std::make_shared<Listener>("first", calls);
    Testing::TestWorld world;
    world.GetContainer().BindInstance(first);
    world.GetContainer().BindInstance(std::make_shared<Listener>("second", calls));
    // The first listener is already bound when it is added again here, yet it must be called once
    // per change.
    world.Spawn(R"({"components": {"AppCallbacksProvider": {}}})")
        .RequireComponent<AppCallbacksProvider>()
        .AddListener(*first);

    // Only changes count: the leading false and the second true bring no call. The four values
    // give one pause and one unpause.
    for (const bool paused : {false, true, true, false}) {
        world.App().SetPaused(paused);
    }
    // Quitting a running application is heard as a pause and then as a quit, which accounts for
    // the second pair of pauses.
    world.Quit();
    EXPECT_THAT(calls, testing::ElementsAre("first pause", "second pause", "first unpause", "second unpause",
                                            "first pause", "second pause", "first quit", "second quit"));
}

} // namespace
