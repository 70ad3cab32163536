/*
 * Changes the case of ASCII letters and leaves other bytes as they are.
 */
#include "Scripts/Utility/StringExtension.h"

namespace StringExtension {
namespace {

bool IsUpper(char letter) {
    return letter >= 'A' && letter <= 'Z';
}

bool IsLower(char letter) {
    return letter >= 'a' && letter <= 'z';
}

} // namespace

std::string ToLower(std::string_view text) {
    std::string lower;
    for (const char letter : text) {
        lower += IsUpper(letter) ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return lower;
}

std::string ToSnakeCase(std::string_view name) {
    std::string words;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Only a capital followed by a small letter starts a word, so "HTMLParser" breaks before
        // "P" alone.
        if (IsUpper(name[i]) && i + 1 < name.size() && IsLower(name[i + 1])) {
            words += '_';
        }
        words += name[i];
    }
    // "ActorType" has become "_Actor_Type" here, so leading underscores go.
    return ToLower(words.erase(0, words.find_first_not_of('_')));
}

} // namespace StringExtension
