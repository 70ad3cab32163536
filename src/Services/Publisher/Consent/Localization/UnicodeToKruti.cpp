#include "Services/Publisher/Consent/Localization/UnicodeToKruti.h"

#include "Services/Publisher/Utf8.h"

#include <algorithm>
#include <initializer_list>

using namespace Ostrel::Common;

namespace Vexa {
namespace {

constexpr char32_t NUKTA = U'\u093C';
constexpr char32_t SHORT_I = U'\u093F';
constexpr char32_t VIRAMA = U'\u094D';
constexpr std::u32string_view LEADING_RA = U"र्";
/// The hook that a leading ra becomes. Unicode has no character for it, so a private one stands in.
constexpr char32_t REPH = U'\uE000';

struct Keystrokes {
    std::u32string_view text;
    std::u32string_view keys;
};

// clang-format off
const std::initializer_list<Keystrokes> KEYSTROKES = {
    // Vowels
    {U"अ", U"v"}, {U"आ", U"vk"}, {U"इ", U"b"}, {U"ई", U"bZ"}, {U"उ", U"m"}, {U"ऊ", U"Å"}, {U"ऋ", U"_"},
    {U"ए", U","}, {U"ऐ", U",s"}, {U"ऑ", U"v‚"}, {U"ओ", U"vks"}, {U"औ", U"vkS"},
    // Consonants
    {U"क", U"d"}, {U"ख", U"[k"}, {U"ग", U"x"}, {U"घ", U"?k"}, {U"ङ", U"³"}, {U"च", U"p"}, {U"छ", U"N"},
    {U"ज", U"t"}, {U"झ", U">"}, {U"ञ", U"¥"}, {U"ट", U"V"}, {U"ठ", U"B"}, {U"ड", U"M"}, {U"ढ", U"<"},
    {U"ण", U".k"}, {U"त", U"r"}, {U"थ", U"Fk"}, {U"द", U"n"}, {U"ध", U"/k"}, {U"न", U"u"}, {U"प", U"i"},
    {U"फ", U"Q"}, {U"ब", U"c"}, {U"भ", U"Hk"}, {U"म", U"e"}, {U"य", U";"}, {U"र", U"j"}, {U"ल", U"y"},
    {U"ळ", U"G"}, {U"व", U"o"}, {U"श", U"'k"}, {U"ष", U"\"k"}, {U"स", U"l"}, {U"ह", U"g"},
    // Consonants with a dot below, as one character
    {U"\u0958", U"d+"}, {U"\u0959", U"[k+"}, {U"\u095A", U"x+"}, {U"\u095B", U"t+"}, {U"\u095C", U"M+"},
    {U"\u095D", U"<+"}, {U"\u095E", U"Q+"}, {U"\u095F", U";+"},
    // Half forms
    {U"क्", U"D"}, {U"ख्", U"["}, {U"ग्", U"X"}, {U"घ्", U"?"}, {U"च्", U"P"}, {U"ज्", U"T"}, {U"झ्", U"÷"},
    {U"ण्", U"."}, {U"त्", U"R"}, {U"थ्", U"F"}, {U"ध्", U"/"}, {U"न्", U"U"}, {U"प्", U"I"}, {U"फ्", U"¶"},
    {U"ब्", U"C"}, {U"भ्", U"H"}, {U"म्", U"E"}, {U"य्", U"¸"}, {U"ल्", U"Y"}, {U"व्", U"O"}, {U"श्", U"'"},
    {U"ष्", U"\""}, {U"स्", U"L"}, {U"ह्", U"º"}, {U"क्ष्", U"{"}, {U"त्त्", U"Ù"},
    // Ligatures
    {U"क्ष", U"{k"}, {U"ज्ञ", U"K"}, {U"त्त", U"Ùk"}, {U"त्र", U"="}, {U"श्र", U"J"}, {U"क्र", U"Ø"},
    {U"प्र", U"ç"}, {U"फ्र", U"Ý"}, {U"द्र", U"æ"}, {U"ट्र", U"Vª"}, {U"ड्र", U"Mª"}, {U"द्द", U"í"},
    {U"द्ध", U")"}, {U"द्य", U"|"}, {U"द्व", U"}"}, {U"ट्ट", U"ê"}, {U"रु", U"#"}, {U"रू", U":"},
    // Signs
    {U"ा", U"k"}, {U"ि", U"f"}, {U"ी", U"h"}, {U"ु", U"q"}, {U"ू", U"w"}, {U"ृ", U"`"}, {U"े", U"s"},
    {U"ै", U"S"}, {U"ो", U"ks"}, {U"ौ", U"kS"}, {U"ॅ", U"W"}, {U"ॉ", U"‚"}, {U"ं", U"a"}, {U"ँ", U"¡"},
    {U"ः", U"%"}, {U"़", U"+"}, {U"्", U"~"}, {U"्र", U"z"}, {U"\uE000", U"Z"},
    // Digits, and the punctuation whose own keys are taken by letters
    {U"०", U"å"}, {U"१", U"ƒ"}, {U"२", U"„"}, {U"३", U"…"}, {U"४", U"†"}, {U"५", U"‡"}, {U"६", U"ˆ"},
    {U"७", U"‰"}, {U"८", U"Š"}, {U"९", U"‹"}, {U"।", U"A"}, {U",", U"]"}, {U".", U"-"}, {U"?", U"\\"},
    {U"-", U"&"}, {U";", U"("}, {U":", U"%"}, {U"/", U"@"}, {U"(", U"¼"}, {U")", U"½"},
};
// clang-format on

bool IsConsonant(char32_t character) {
    return (character >= U'क' && character <= U'ह') || (character >= U'\u0958' && character <= U'\u095F');
}

bool IsSign(char32_t character) {
    return (character >= U'\u0901' && character <= U'\u0903') || (character >= NUKTA && character <= VIRAMA);
}

std::size_t SyllableLength(std::u32string_view text) {
    std::size_t length = 1;
    while (length < text.size() &&
           (IsSign(text[length]) || (text[length - 1] == VIRAMA && IsConsonant(text[length])))) {
        ++length;
    }
    return length;
}

/// Unicode stores a syllable as it is spoken; the font needs it as it is written.
std::u32string InWrittenOrder(std::u32string syllable) {
    if (syllable.starts_with(LEADING_RA) && syllable.size() > LEADING_RA.size()) {
        syllable = syllable.substr(LEADING_RA.size()) + REPH;
    }
    if (std::erase(syllable, SHORT_I) > 0) {
        syllable.insert(0, 1, SHORT_I);
    }
    return syllable;
}

/// The longest entry that the text begins with, or else its first character as it is.
Keystrokes FirstKeystrokes(std::u32string_view text) {
    Keystrokes best{};
    for (const Keystrokes& entry : KEYSTROKES) {
        // A ra hangs from the full form of the consonant before it.
        const bool halvesBeforeRa = text.starts_with(entry.text) && entry.text.ends_with(VIRAMA) &&
                                    text.substr(entry.text.size()).starts_with(U'र');
        if (text.starts_with(entry.text) && entry.text.size() > best.text.size() && !halvesBeforeRa) {
            best = entry;
        }
    }
    return best.text.empty() ? Keystrokes{text.substr(0, 1), text.substr(0, 1)} : best;
}

} // namespace

std::string UnicodeToKruti(std::string_view text) {
    std::u32string written;
    for (std::u32string rest = Utf8::Decode(text); !rest.empty();) {
        const std::size_t length = SyllableLength(rest);
        written += InWrittenOrder(rest.substr(0, length));
        rest.erase(0, length);
    }

    std::u32string typed;
    for (std::u32string_view rest = written; !rest.empty();) {
        const Keystrokes next = FirstKeystrokes(rest);
        typed += next.keys;
        rest.remove_prefix(next.text.size());
    }
    return Utf8::Encode(typed);
}

} // namespace Vexa
