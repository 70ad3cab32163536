/*
 * Turns UTF-8 text into glyphs in reading order, one paragraph for each stretch between line
 * feeds. Decode gives the characters, EmbeddingLevels their direction and ChooseFaces their fonts.
 * ShapeParagraph then cuts the paragraph into runs that agree in both, has the face shape them,
 * and marks the glyphs at which a line may break. Levels, faces and clusters are all indexed by
 * the character's place in its paragraph.
 */
#include "Engine/Widgets/Text/Shaping.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr float LINE_HEIGHT = 1.2f;
/// Leaves room for the marks that other scripts stack above and below their letters.
constexpr float TALL_LINE_HEIGHT = 1.4f;

/// Malformed bytes become the replacement character.
std::u32string Decode(std::string_view text) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    std::u32string characters;
    for (unsigned i = 0; i < count; ++i) {
        // Dropping carriage returns makes a Windows line ending the same as a single line feed.
        if (infos[i].codepoint != '\r') {
            characters += infos[i].codepoint == '\t' ? U' ' : infos[i].codepoint;
        }
    }
    return characters;
}

std::vector<FriBidiLevel> EmbeddingLevels(std::u32string_view paragraph) {
    const std::vector<FriBidiChar> characters(paragraph.begin(), paragraph.end());
    const auto length = static_cast<FriBidiStrIndex>(characters.size());
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length);
    // Neutral, so the first character with a direction of its own sets that of the paragraph, and
    // without one it reads from left to right.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    fribidi_get_bidi_types(characters.data(), length, types.data());
    fribidi_get_bracket_types(characters.data(), length, types.data(), brackets.data());
    // Zero means failure; the paragraph is then read from left to right throughout.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0) {
        std::ranges::fill(levels, 0);
    }
    return levels;
}

hb_script_t ScriptOf(char32_t character) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

// Gives one face per character in two passes. The first prefers the face of the letter before for
// marks and shared punctuation; the second lets a character that its face lacks borrow any face
// already used in the paragraph, even one further on. If none has it, the face stays and shows its
// sign for a missing character.
std::vector<const Typeface*> ChooseFaces(std::u32string_view paragraph, FontLibrary& fonts, const Typeface& main) {
    std::vector<const Typeface*> faces;
    for (const char32_t character : paragraph) {
        // Marks and joiners belong to the letter before them, as does punctuation that only its font has.
        const hb_script_t script = ScriptOf(character);
        const bool follows = script == HB_SCRIPT_INHERITED || (script == HB_SCRIPT_COMMON && !main.Has(character));
        const bool continues = follows && !faces.empty() && faces.back()->Has(character);
        faces.push_back(continues ? faces.back() : &fonts.FaceFor(character, main));
    }

    // A script's own punctuation may also stand next to a foreign word.
    for (std::size_t index = 0; index < faces.size(); ++index) {
        const auto hasIt = [&](const Typeface* face) { return face->Has(paragraph[index]); };
        const auto lender = hasIt(faces[index]) ? faces.end() : std::ranges::find_if(faces, hasIt);
        if (lender != faces.end()) {
            faces[index] = *lender;
        }
    }
    return faces;
}

// The zero-width space counts too, so that it offers a place to break a line.
bool IsSpace(char32_t character) {
    return character == U' ' || character == U'\u200B';
}

bool StartsWord(std::u32string_view paragraph, int index) {
    if (index == 0 || IsSpace(paragraph[index])) {
        return false;
    }
    // Thai has no spaces between its words, but these vowels always open a syllable.
    const bool opensThaiSyllable = paragraph[index] >= U'\u0E40' && paragraph[index] <= U'\u0E44';
    // In "well-known" a line may break before the "k", but the "5" in "a -5" stays with its minus
    // sign, since a space comes before that.
    const bool followsHyphen = index > 1 && paragraph[index - 1] == U'-' && !IsSpace(paragraph[index - 2]);
    return IsSpace(paragraph[index - 1]) || followsHyphen || opensThaiSyllable;
}

Paragraph ShapeParagraph(std::u32string_view text, FontLibrary& fonts, const Typeface& main, bool prepared) {
    const int length = static_cast<int>(text.size());
    const auto levels = prepared || text.empty() ? std::vector<FriBidiLevel>(length) : EmbeddingLevels(text);
    const auto faces = ChooseFaces(text, fonts, main);

    Paragraph paragraph;
    for (int start = 0, end = 0; start < length; start = end) {
        // The first character always matches itself, so a run has at least one character and the
        // outer loop moves on.
        while (end < length && levels[end] == levels[start] && faces[end] == faces[start]) {
            ++end;
        }
        for (const ShapedGlyph& glyph :
             faces[start]->Shape({text, start, end - start, levels[start] % 2 == 1, prepared})) {
            // One character can give several glyphs. Only the first of them may start a word, or a
            // line could break inside the cluster.
            const bool opensCluster = paragraph.empty() || paragraph.back().cluster != glyph.cluster;
            paragraph.push_back(
                {glyph, levels[start], IsSpace(text[glyph.cluster]), opensCluster && StartsWord(text, glyph.cluster)});
        }
    }
    return paragraph;
}

// One such character gives the whole text the taller lines. Combining marks have the inherited
// script, which is not excluded, so they count as well.
bool StacksMarks(char32_t character) {
    const hb_script_t script = ScriptOf(character);
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_LATIN && script != HB_SCRIPT_CYRILLIC &&
           script != HB_SCRIPT_GREEK && script != HB_SCRIPT_HEBREW;
}

} // namespace

ShapedText ShapeText(std::string_view text, FontLibrary& fonts, const Typeface& face, bool prepared) {
    const std::u32string characters = Decode(text);
    ShapedText shaped{{}, std::ranges::any_of(characters, StacksMarks) ? TALL_LINE_HEIGHT : LINE_HEIGHT};
    // The comparison includes the end, so an empty text has one empty paragraph, and "a" with a
    // line feed after it has two, the last one empty.
    for (std::size_t start = 0; start <= characters.size();) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        shaped.paragraphs.push_back(
            ShapeParagraph(std::u32string_view(characters).substr(start, end - start), fonts, face, prepared));
        start = end + 1;
    }
    return shaped;
}

} // namespace Engine
