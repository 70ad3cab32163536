/*
 * Shapes text with the real fonts and checks the outcome: how lines break, how far the font
 * shrinks, which glyphs are chosen and in what order. The tests go through LayOut, and through
 * Glyphs where only the order and choice of glyphs matter. Widths are taken from measured words
 * rather than written as numbers, so the cases hold for whatever font is the main one.
 */
#include "Engine/Core/Exceptions.h"
#include "Engine/Widgets/Text/TextLayout.h"
#include "Support/Folders.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace Engine {
namespace {

struct TextLayoutTest : testing::Test {
    // The font size is 100, and so is the least size unless a test lowers it, which means that
    // text does not shrink by default. Prepared text is already in the order of display and is not
    // reordered.
    TextLayout LayOut(std::string_view text, Vec2 room = {2000, 2000}, float minSize = 100, bool prepared = false) {
        return LayOutText(ShapeText(text, fonts, face, prepared), {{{0, 0}, room}, 100, minSize});
    }

    std::vector<int> Glyphs(std::string_view text, bool prepared = false) {
        std::vector<int> indices;
        for (const PlacedGlyph& glyph : LayOut(text, {2000, 2000}, 100, prepared).glyphs) {
            indices.push_back(glyph.index);
        }
        return indices;
    }

    FontLibrary fonts;
    // Refers into fonts and is initialised from it, so it has to stay declared after it.
    const Typeface& face = fonts.Get(FontLibrary::MAIN_FACE);
};

TEST_F(TextLayoutTest, BreaksAtSpacesAndInsideAWordOnlyWhenItMust) {
    const float word = LayOut("merge").size.x;
    struct Case {
        const char* text;
        float room;
        int lines;
    };
    // In 1.9 words two words cannot fit, even without their space. The run of spaces in the third
    // case takes no room at the break, and the empty line in the fourth counts. A room of 1 still
    // puts one letter on each line instead of looping without progress.
    for (const auto& [text, room, lines] : {Case{"merge merge", word * 3, 1},
                                            {"merge merge", word * 1.9f, 2},
                                            {"merge   merge ", word, 2},
                                            {"merge\n\nmerge", word * 3, 3},
                                            {"mergemerge", word * 1.5f, 2},
                                            {"merge", 1, 5},
                                            {"", word, 1}}) {
        EXPECT_EQ(LayOut(text, {room, 2000}).lineCount, lines) << text << " in " << room;
    }
}

TEST_F(TextLayoutTest, ShrinksToFitRatherThanSplitAWord) {
    const float word = LayOut("999.99aa").size.x;
    EXPECT_EQ(LayOut("999.99aa", {word, 2000}, 10).fontSize, 100);

    const TextLayout narrow = LayOut("999.99aa", {word / 2, 2000}, 10);
    EXPECT_EQ(narrow.lineCount, 1);
    // Half the room asks for half the size, 50, and the search may stop a little below it but not
    // above.
    EXPECT_THAT(narrow.fontSize, testing::AllOf(testing::Le(50), testing::Ge(47)));

    EXPECT_LE(LayOut("one two three four five six", {400, 130}, 10).size.y, 130);
    // Nothing fits here, so the least size is kept and the text runs over its room.
    EXPECT_EQ(LayOut("999.99aa", {1, 1}, 30).fontSize, 30);
}

TEST_F(TextLayoutTest, FindsAFontForEveryScript) {
    for (const char* text : {"Größe", "Условия", "Điều khoản", "ยอมรับ", "स्वीकार करें।", "شروط، الخدمة", "תנאים"}) {
        // Index 0 is the glyph a font shows for a character it lacks.
        EXPECT_THAT(Glyphs(text), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Ne(0))))
            << text;
    }
    // The broken byte gives one glyph of its own and does not swallow the letter after it.
    EXPECT_EQ(Glyphs("a\xFFz").size(), 3u);
}

TEST_F(TextLayoutTest, OrdersMixedDirectionsAsTheyAreRead) {
    // The words change places and their letters turn round, while the digits of 12 keep their
    // order.
    EXPECT_EQ(Glyphs("אב 12 גד"), Glyphs("דג 12 בא", true));
    // A line that starts with Latin letters runs left to right, so the closing mark stays at the
    // right end.
    EXPECT_EQ(Glyphs("go אב!"), Glyphs("go בא!", true));
    EXPECT_NE(Glyphs("אב"), Glyphs("אב", true));
}

TEST_F(TextLayoutTest, WrapsRightToLeftTextFromItsFirstWord) {
    const TextLayout layout = LayOut("אאא בבב", {LayOut("אאא").size.x * 1.2f, 2000});
    ASSERT_EQ(layout.lineCount, 2);
    // Lines are broken in reading order and reordered afterwards. The other way round, the first
    // line would hold the second word.
    EXPECT_EQ(layout.glyphs.front().index, Glyphs("א").front());
}

TEST_F(TextLayoutTest, JoinsArabicLetters) {
    // Within a word the letter takes its joined forms, none of which is the glyph it has when it
    // stands alone.
    EXPECT_THAT(Glyphs("ععع"), testing::Each(testing::Ne(Glyphs("ع").front())));
}

TEST_F(TextLayoutTest, AFontIsOpenedByItsFileNameAloneAndAsARegularFile) {
    const Testing::TemporaryFolder outside;
    const std::filesystem::path pipe = outside.Path() / "Pipe.ttf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Each would name a file outside the fonts, and opening the pipe would wait for ever.
    for (const std::string& name : {pipe.string(), "../../../" + pipe.string(), std::string("truetype/../Pipe.ttf"),
                                    std::string(".."), std::string()}) {
        EXPECT_THAT([&] { fonts.Get(name); },
                    testing::ThrowsMessage<DataException>(testing::HasSubstr("is not the name of a file")))
            << name;
    }
    // A plain name that no file has is refused with the same type of exception.
    EXPECT_THROW(fonts.Get("NoSuchFace.ttf"), DataException);
    EXPECT_TRUE(fonts.Get("NotoSansThai-Bold.ttf").Has(U'\u0e01'));
}

} // namespace
} // namespace Engine
