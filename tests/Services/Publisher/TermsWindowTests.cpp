/*
 * Opens the terms window in different locales and reads its texts and links back from the scene.
 * Open sets the machine's locale, restarts the world and shows the window through
 * UserConsentManager, keeping the task that completes when the window is accepted. Tests that
 * change an asset write it before calling Open, so that the new window is built from it. The
 * expected texts cover the choice of language, right-to-left order and the separate handling of
 * Hindi.
 */
#include "Engine/Core/Files.h"
#include "Engine/Core/Preferences.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Widgets/RectTransform.h"
#include "Engine/Widgets/Text.h"
#include "Services/Publisher/Consent/Localization/UserConsentLocalization.h"
#include "Services/Publisher/Consent/UserConsentManager.h"
#include "Support/Pointers.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using namespace Vexa;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct TermsWindow : testing::Test {
    void Open(const std::string& locale) {
        // Set before the restart, so that the language is chosen from the new locale.
        world.Host().machine.locale = locale;
        world.Restart();
        // The argument true opens the window as the settings do, so accepting it stores nothing.
        shown = UserConsentManager::Instance().ShowGdprWindow(true);
        world.Step();
    }

    // The path is relative to the window's panel.
    static Text& TextAt(const std::string& path) { return GetComponent<Text>("TermsWindow/Panel/" + path); }
    static UserConsentLocalization& Localization() {
        return Resources::Current().Load<UserConsentLocalization>("UserConsentLocalization");
    }

    TestWorld world;
    Task<> shown;
};

TEST_F(TermsWindow, OpensItsLinksAndFromTheSettingsStoresNothing) {
    Open("en-US");
    EXPECT_THAT(TextAt("Description").GetText(), HasSubstr("by Ostrel,"));
    Finger(world).Tap("Panel/Terms");
    Finger(world).Tap("Panel/Privacy");
    EXPECT_THAT(world.Host().machine.openedUrls, ElementsAre(HasSubstr("/terms"), HasSubstr("/privacy")));
    // Following a link leaves the window open; accepting it is what completes the task.
    EXPECT_FALSE(shown.IsCompleted());

    Finger(world).Tap("Panel/Accept");
    world.Step();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(Preferences::Current().HasKey("cons"));

    // The game already has an event system here. The window must work with that one and not enable
    // a second.
    const auto games = world.Add<EventSystem>();
    // The language given here takes precedence over the machine's locale, which is still en-US.
    Detach(UserConsentManager::Instance().ShowGdprWindow(true, "de"));
    EXPECT_THAT(EventSystem::Enabled(), ElementsAre(games.Get()));
    EXPECT_EQ(TextAt("Header").GetText(), "Willkommen!");
}

TEST_F(TermsWindow, FollowsTheSystemLocaleAndEveryTextFitsItsPlace) {
    // Case is ignored, and a language without the right region takes the one there is, as pt-PT
    // takes pt-BR. "he" is matched to the older code "iw". An unknown language falls back to en-US
    // and logs the one error expected at the end.
    for (const auto& [locale, language] : {std::pair{"en-GB", "en-US"},
                                           {"ar-EG", "ar"},
                                           {"de", "de-DE"},
                                           {"ES-mx", "es-ES"},
                                           {"fr-FR", "fr-FR"},
                                           {"hi-IN", "hi-IN"},
                                           {"he-IL", "iw-IL"},
                                           {"pt-PT", "pt-BR"},
                                           {"th-TH", "th-TH"},
                                           {"fi-FI", "en-US"}}) {
        Open(locale);
        EXPECT_EQ(Localization().LanguageIso(), language);
        for (Text* text : GetObject("TermsWindow").GetComponentsInChildren<Text>()) {
            // The room left between the place of the text and its laid-out size. Down to -1 is
            // accepted as rounding.
            const Vec2 spare = AsRect(&text->GetTransform())->Area().Size() - text->Layout().size;
            EXPECT_GE(std::min(spare.x, spare.y), -1) << text->GetText();
            // Glyph 0 is what a font gives for a character it does not have.
            EXPECT_THAT(text->Layout().glyphs, testing::Each(testing::Field(&PlacedGlyph::index, testing::Ne(0))))
                << "A character is missing from the fonts: " << text->GetText();
        }
    }
    EXPECT_THAT(world.Log().TakeErrors(),
                ElementsAre("[Ostrel User Consent Manager] Can't find language with iso fi-FI!"));
}

TEST_F(TermsWindow, RightToLeftTextIsBrokenThenReorderedOnceAndNeverWrapped) {
    world.WriteAsset("UserConsentLocalization.json", R"({"class": "UserConsentLocalization", "localizations": [
        {"languageIso": "iw", "GDPRHeader": "not the best match"},
        {"languageIso": "iw-IL", "GDPRHeader": "\u05D0\u05D1", "GDPRDescription": "\u05D0 <companyname>\n\u05D1",
         "GDPRTermsButton": " seventeen letters", "GDPRPrivacyButton": "\u05D0 1234567890123 \u05D1",
         "GDPRAcceptButton": "an accept text is never broken"}]})");
    // The entry "iw-IL" is taken although the plain "iw" comes first in the file.
    Open("he");
    EXPECT_EQ(TextAt("Header").GetText(), "\u05D1\u05D0");
    // The company name is filled in and the text split at its line break before each line is
    // reordered, so the lines keep their sequence.
    EXPECT_EQ(TextAt("Description").GetText(), "Ostrel \u05D0\n\u05D1");
    // With its leading blank this text has 18 characters and is broken between its words. The
    // privacy text has 17 and stays on one line.
    EXPECT_EQ(TextAt("Terms/Label").GetText(), "seventeen\nletters");
    EXPECT_EQ(TextAt("Privacy/Label").GetText(), "\u05D1 1234567890123 \u05D0");
    EXPECT_EQ(TextAt("Accept/Label").GetText(), "an accept text is never broken");
    EXPECT_TRUE(TextAt("Header").IsPrepared());
    // In a reordered line the first words stand at the right end, so wrapping it would push the
    // start of the sentence onto the lower line.
    EXPECT_FALSE(TextAt("Description").Wraps());
}

TEST_F(TermsWindow, HindiHasItsOwnBlockAndIsConvertedOnlyForALegacyFont) {
    Open("hi");
    EXPECT_FALSE(FindObject("Panel/Description"));
    EXPECT_EQ(TextAt("Terms/Label").GetText(), "सेवा की शर्तें");

    // The shipped window is copied under another name and extended, so that just the legacy font
    // is added to it.
    world.WriteAsset("Shipped.json", Files::Read(SourceFolder() / "assets/Consent/TermsWindow.json"));
    world.WriteAsset("Consent/TermsWindow.json", R"({"extends": "Shipped", "components": {"GDPRWindowController":
        {"hindiFontChankaya": {"class": "Font", "file": "NotoSans-Bold.ttf"}}}})");
    Open("hi");
    // The text now holds the keys that a legacy font draws as Hindi letters. Filling the font's
    // slot is what turns the conversion on, as the font used here is an ordinary one.
    EXPECT_EQ(TextAt("Terms/Label").GetText(), "lsok dh 'krsaZ");
    EXPECT_EQ(TextAt("Terms/Label").GetFont()->File(), "NotoSans-Bold.ttf");
    EXPECT_THAT(TextAt("HindiBlock/Body").GetText(), testing::StartsWith("dk ;g"));
    // The company name has its own text and is not converted, since a legacy font would draw its
    // Latin letters as Hindi ones.
    EXPECT_EQ(TextAt("HindiBlock/Company").GetText(), "Ostrel");
}

} // namespace
