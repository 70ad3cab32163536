/*
 * Compares the exact output of the Hindi, Hebrew and Arabic text converters with known strings.
 */
#include "Services/Publisher/Consent/Localization/RightToLeft.h"
#include "Services/Publisher/Consent/Localization/UnicodeToKruti.h"

#include <gtest/gtest.h>

using namespace Vexa;

namespace {

// A short i is stored after its consonant but written before it: in "हिन्दी" the sign follows the
// first letter, yet its key "f" opens "fgUnh".
TEST(UnicodeToKruti, TypesSyllablesInTheOrderInWhichTheyAreWritten) {
    for (const auto& [text, keys] : {
             std::pair{"भारत", "Hkkjr"},
             {"हिन्दी", "fgUnh"},
             {"स्थिति", "fLFkfr"},
             {"धर्म", "/keZ"},
             {"कीर्ति", "dhfrZ"},
             {"शर्तें", "'krsaZ"},
             {"ग्राम", "xzke"},
             {"राष्ट्र", "jk\"Vª"},
             {"लक्ष्मी", "y{eh"},
             {"नमस्ते, आप 2?\n", "ueLrs] vki 2\\\n"},
             {"", ""},
         }) {
        EXPECT_EQ(UnicodeToKruti(text), keys) << text;
    }
}

TEST(RightToLeft, EachLineIsReversedAroundItsLatinWordsAndNumbers) {
    // The words change places, but "Ostrel" and "(12)" keep their own order of characters. The
    // empty line between the two lines stays.
    EXPECT_EQ(TextRtlConverter::Convert("Ostrel \u05D0\u05D1 (12)\n\n\u05D2\u05D3!"),
              "(12) \u05D1\u05D0 Ostrel\n\n!\u05D3\u05D2");
    EXPECT_EQ(TextRtlConverter::Convert(""), "");
}

TEST(RightToLeft, ArabicLettersTakeTheirJoinedFormsAndLigatures) {
    // "Salam": an initial seen, the final lam-alef ligature and an isolated meem.
    EXPECT_EQ(ArabicFixer::Fix("\u0633\u0644\u0627\u0645"), "\uFEE1\uFEFC\uFEB3");
}

} // namespace
