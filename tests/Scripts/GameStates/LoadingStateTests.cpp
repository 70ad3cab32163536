#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Files.h"
#include "Sdk/Ads/IAdMediationSdk.h"
#include "Services/Publisher/Identity/ApplicationIdentity.h"
#include "Support/Game/PlayedGame.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::PlayedGame;

/// Steps until the condition holds, accepting the terms and the consent dialog on the way.
bool RunAccepting(PlayedGame& game, const std::function<bool()>& condition, float seconds = 30) {
    return game.RunUntil(
        [&] {
            for (const char* accept : {"TermsWindow/Panel/Accept", "ConsentDialog/Panel/Accept"}) {
                if (PlayedGame::CanTap(accept)) {
                    game.Hand.Tap(accept);
                }
            }
            return condition();
        },
        seconds);
}

std::string AdConsent(PlayedGame& game) {
    game.Resolve<Sdk::IAdMediationSdk>().ShowMediationDebugger();
    const std::string status = PlayedGame::TextOf("StatusPanel/Status");
    game.Tap("StatusPanel/Close");
    return status;
}

TEST(LoadingState, WithoutAConsentFlowTheGameGoesOnAsAfterARefusal) {
    struct Case {
        const char* settings;
        const char* cause;
    };
    const Case cases[] = {{R"("steps": [{"class": "GdprStep"}])", "Can't find GDPR or CMP step"},
                          {R"("popupTemplate": "Consent/Broken")", "The Ref was never set"}};
    for (const auto& [settings, cause] : cases) {
        PlayedGame game;
        game.WriteAsset("Shipped.json", Files::Read(Testing::SourceFolder() / "assets/UserConsentSettings.json"));
        game.WriteAsset("UserConsentSettings.json", fmt::format(R"({{"extends": "Shipped", {}}})", settings));
        game.WriteAsset(
            "Consent/Broken.json",
            R"({"extends": "Consent/TermsWindow", "components": {"GDPRWindowController": {"termsButton": null}}})");
        game.Launch();

        EXPECT_THAT(AdConsent(game), HasSubstr("User consent: refused")) << cause;
        EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(AllOf(HasSubstr("consent"), HasSubstr(cause))));
    }
}

TEST(LoadingState, WithoutAnIdentityTheGameGoesOnWithoutAUserId) {
    PlayedGame game;
    game.Boot();
    const Connection failing = Ostrel::Application::Identity::ApplicationIdentity::Completed().Add(
        [](const auto&) { throw InvalidOperationException("a listener that fails"); });
    ASSERT_TRUE(RunAccepting(game, [] { return PlayedGame::CanTap("MainWindow/Start"); }));
    EXPECT_THAT(AdConsent(game), HasSubstr("User id: not set"));
    EXPECT_THAT(game.Log().TakeErrors(), ElementsAre(AllOf(HasSubstr("identity"), HasSubstr("a listener that fails"))));
}

} // namespace
