/*
 * Checks the game's screens by their measured results: the drawing cost of a full battle, the
 * width of texts, the places of buttons and the colour of the roulette's arrow. Saves are written
 * before the game starts, since the start is what reads them. The game is then stepped frame by
 * frame while the tests read draw lists, layouts or pixels.
 */
#include "Engine/Rendering/Screen.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Scripts/UI/Windows/ResultWindow.h"
#include "Support/Game/PlayedGame.h"
#include "Support/Screenshots.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;
using Testing::CentreOf;
using Testing::FindObject;
using Testing::PlayedGame;

/// A level that fills the enemy's side, against a full side of fighters who are its match.
void WriteFullField(const PlayedGame& game) {
    std::vector<ActorInfo> army;
    for (int cell = 0; cell < 15; ++cell) {
        // Cells 0 to 4 hold Bonkos and 5 to 14 hold Bombs, with levels that run 11, 10, 9, 8 and
        // begin again. Cell 7, for example, gets a Bomb of level 11 - 3 = 8.
        army.emplace_back(cell < 5 ? ActorTypes::Bonko : ActorTypes::Bomb, cell, 11 - cell % 4);
    }
    game.WriteArmy(army);
    game.WriteProgress(38);
}

void ExpectTextsToFit(std::string_view window) {
    for (Text* text : Testing::GetObject(window).GetComponentsInChildren<Text>()) {
        // Compares widths alone, and the tenth of a unit absorbs rounding in the layout.
        EXPECT_LE(text->Layout().size.x, text->GetRectTransform().Area().Size().x + 0.1f) << text->GetText();
    }
}

TEST(Screens, TheFullestBattleStaysWithinTheFramesBudget) {
    PlayedGame game;
    WriteFullField(game);
    // On a large screen, and with the atlas filled by the screens that come before.
    game.Boot();
    Screen::SetSize({1080, 2400});
    game.SetFrameTime(1.0f / 20);
    for (const char* button : {"TermsWindow/Panel/Accept", "ConsentDialog/Panel/Accept"}) {
        game.WaitFor(button);
        BuildDrawList();
        game.Tap(button);
    }
    game.WaitFor("MainWindow/Start");
    BuildDrawList();
    // The army written above makes up 15 of these, so 10 must be enemies. With fewer fighters the
    // budget below would be met too easily.
    ASSERT_EQ(game.FightersOf(ActorSideTypes::Own).size() + game.FightersOf(ActorSideTypes::Enemy).size(), 25u);

    std::size_t triangles = 0;
    std::size_t drawCalls = 0;
    game.Tap("MainWindow/Start");
    // Works as condition and as probe: RunUntil keeps calling it, so the two maxima collect the
    // peak of the battle up to the moment when the result window's button exists. The triangles
    // and the draw calls may peak in different frames.
    const auto measureUntilOver = [&] {
        const DrawList& list = BuildDrawList();
        triangles = std::max(triangles, list.TriangleCount());
        drawCalls = std::max(drawCalls, list.DrawCallCount());
        return FindObject("ResultWindow/Continue") != nullptr;
    };
    ASSERT_TRUE(game.RunUntil(measureUntilOver, 90));
    EXPECT_LE(triangles, 40'000u);
    EXPECT_LE(drawCalls, 80u);
}

TEST(Screens, TheLargestAmountsFitTheirPlaces) {
    for (const double amount : {888.8e15, 8.888e33, 8.888e300}) {
        PlayedGame game;
        game.WriteSave("GamePlayManager", R"({"CurrentLevel": 8888, "TryCount": 1, "BonkoActorBuyCount": 888})");
        // The doubled braces come out as single ones, and the amount takes the place of the inner
        // pair.
        game.WriteSave("CurrencyManager", fmt::format(R"({{"GoldCount": {}}})", amount));
        game.Launch();
        ExpectTextsToFit("MainWindow");

        game.Resolve<IWindowManager>().Open<ResultWindow>(ResultWindow::Payload{true, 1, amount, amount});
        game.WaitFor("ResultWindow/Continue");
        game.Step();
        ExpectTextsToFit("ResultWindow");
    }
}

TEST(Screens, TheMainButtonsKeepTheirSharesOfAnyWindow) {
    PlayedGame game;
    game.WriteProgress(1, 1000);
    game.Launch();
    const auto expectAt = [&](std::string_view button, Vec2 shares) {
        // Goes from tall to wide and back. For the Start button at 1280 by 720, shares of 0.5 and
        // 0.11 give the point 640, 79.2, and its centre must lie less than one unit from there.
        for (const IntVec2 size : {IntVec2(1080, 2400), {1280, 720}, {540, 960}}) {
            Screen::SetSize(size);
            game.Step();
            EXPECT_LT(glm::distance(CentreOf(button), shares * Vec2(size)), 1) << button << " at " << size.x;
        }
    };
    expectAt("MainWindow/BuyBonko", {0.18f, 0.11f});
    expectAt("MainWindow/Start", {0.5f, 0.11f});
    expectAt("MainWindow/BuyBomb", {0.82f, 0.11f});
    game.Fight();
    game.WaitFor("ResultWindow/Continue");
    expectAt("ResultWindow/Continue", {0.5f, 0.22f});
}

TEST(Screens, TheRoulettesArrowHasTheColourOfTheZoneBelowIt) {
    PlayedGame game;
    game.Launch();
    game.Fight();
    game.RunFor(1);
    Testing::Screenshots screenshots;
    // One picture serves all frames below, because the zones stay where they are and just the
    // arrow moves.
    const Texture picture = screenshots.Take();
    const Vec2 middle = CentreOf("ResultWindow/Zones");
    const auto& arrow = Testing::GetComponent<Image>("ResultWindow/Arrow");

    game.SetFrameTime(1.0f / 200);
    for (int frame = 0; frame < 600; ++frame, game.Step()) {
        // A white line is drawn on each border, and the arrow covers the top of the zones.
        const float x = arrow.GetRectTransform().AnchoredPosition().x;
        // Leaves out positions within 2 units of a border at 17 or 75 on either side. At x = -16
        // the distance to the border is 1, so that frame is passed over.
        if (std::abs(std::abs(x) - 17) < 2 || std::abs(std::abs(x) - 75) < 2) {
            continue;
        }
        // Screen heights grow upwards while the picture's rows grow downwards, so the height is
        // subtracted. Adding 15 then moves the sample below the middle of the zones, clear of the
        // arrow.
        const IntVec2 place(CentreOf(arrow.GetSceneObject()).x, static_cast<float>(picture.size.y) - middle.y + 15);
        const Pixel zone = picture.pixels[place.y * picture.size.x + place.x];
        const Color shown = arrow.GetColor();
        ASSERT_LT(glm::distance(Vec3(zone.r, zone.g, zone.b) / 255.0f, Vec3(shown.r, shown.g, shown.b)), 0.25f) << x;
    }
}

} // namespace
