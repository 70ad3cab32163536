/*
 * Chooses the consent texts of one language and prepares them for display. OnEnable starts with
 * the device's locale, and SetLanguage copies the matching entry to _current, from which the text
 * getters read. They work in reading order first, inserting the company's name or breaking a
 * button's line, and call AsSeen last, because it may reverse the order of the characters.
 */
#include "Services/Publisher/Consent/Localization/UserConsentLocalization.h"

#include "Engine/Application.h"
#include "Engine/Core/Fields.h"
#include "Services/Publisher/Consent/ConsentLog.h"
#include "Services/Publisher/Consent/Localization/RightToLeft.h"
#include "Services/Publisher/Utf8.h"

#include <algorithm>

using namespace Engine;
using namespace Ostrel::Common;

namespace Vexa {
namespace {

constexpr std::string_view COMPANY_PLACEHOLDER = "<companyname>";
constexpr std::size_t LONG_BUTTON_TEXT = 18;

std::string Lowered(std::string text) {
    // The letter is taken as unsigned char because tolower is undefined for negative values, which
    // bytes outside ASCII can have as plain char.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
    return text;
}

// Cuts at the first hyphen, so "pt-BR" gives "pt"; a code without a hyphen is used whole.
std::string LanguageOf(const std::string& code) {
    return Lowered(code.substr(0, code.find('-')));
}

// Counts characters and not UTF-8 bytes. A text of 18 or more is split at its last space: "Terms
// and Conditions" has 20 and becomes "Terms and" above "Conditions". A long text without a space
// stays on one line.
std::string FittedToButton(const std::string& text) {
    std::u32string characters = Utf8::Decode(text);
    if (characters.size() < LONG_BUTTON_TEXT) {
        return text;
    }
    if (const std::size_t blank = characters.rfind(U' '); blank != std::u32string::npos) {
        characters[blank] = U'\n';
    }
    // For nothing but white space the search gives npos, and adding 1 wraps to 0, so everything is
    // erased. The next erase then works on an empty string without harm.
    characters.erase(characters.find_last_not_of(Utf8::WHITE_SPACE) + 1);
    characters.erase(0, characters.find_first_not_of(Utf8::WHITE_SPACE));
    return Utf8::Encode(characters);
}

} // namespace

REGISTER_TYPE(UserConsentLocalization, Asset);
REGISTER_TYPE(UTUDLocalizationSettings, Asset);

void UserConsentLanguage::Describe(Fields<UserConsentLanguage>& fields) {
    fields.Add("languageIso", &UserConsentLanguage::languageIso);
    fields.Add("GDPRHeader", &UserConsentLanguage::GDPRHeader);
    fields.Add("GDPRDescription", &UserConsentLanguage::GDPRDescription);
    fields.Add("GDPRTermsButton", &UserConsentLanguage::GDPRTermsButton);
    fields.Add("GDPRPrivacyButton", &UserConsentLanguage::GDPRPrivacyButton);
    fields.Add("GDPRAcceptButton", &UserConsentLanguage::GDPRAcceptButton);
}

void UserConsentLocalization::Describe(Fields<UserConsentLocalization>& fields) {
    fields.Add("localizations", &UserConsentLocalization::localizations);
}

void UserConsentLocalization::SetLanguage(const std::string& code) {
    const UserConsentLanguage* language = Find(code);
    if (!language) {
        LogError("Can't find language with iso {}!", code);
        language = Find(EnglishIso);
    }
    // The entry is copied, so _current does not depend on the table afterwards. If English is
    // missing too, the exception leaves _current as it was.
    _current = language ? *language : throw DataException("{}: localizations has no {}", Name(), EnglishIso);
}

std::string UserConsentLocalization::Description(const std::string& companyName) const {
    std::string text = _current.GDPRDescription;
    // The search goes on behind the inserted name, so a name that itself contained the placeholder
    // could not cause an endless loop. The name goes in before AsSeen, since reordering could
    // break up the placeholder.
    for (std::size_t at = 0; (at = text.find(COMPANY_PLACEHOLDER, at)) != std::string::npos; at += companyName.size()) {
        text.replace(at, COMPANY_PLACEHOLDER.size(), companyName);
    }
    return AsSeen(text);
}

std::string UserConsentLocalization::TermsButton() const {
    // The line is broken before the conversion, because the converter treats each line by itself
    // and the last space must be the last in reading order.
    return AsSeen(FittedToButton(_current.GDPRTermsButton));
}

std::string UserConsentLocalization::PrivacyButton() const {
    return AsSeen(FittedToButton(_current.GDPRPrivacyButton));
}

void UserConsentLocalization::OnEnable() {
    // The table knows Hebrew by the older code that Android reports.
    const std::string locale = Application::Current().Machine().Locale();
    SetLanguage(LanguageOf(locale) == "he" ? "iw-IL" : locale);
}

// Exact codes are tried over the whole table first, so "pt-BR" finds its own entry even if "pt-PT"
// stands earlier. With only "en-US" present, "en-GB" gets that one in the second search. The
// pointer leads into localizations and is null when both searches fail.
const UserConsentLanguage* UserConsentLocalization::Find(const std::string& code) const {
    const auto codeOf = [](const UserConsentLanguage& entry) { return Lowered(entry.languageIso); };
    const auto languageOf = [](const UserConsentLanguage& entry) { return LanguageOf(entry.languageIso); };

    auto found = std::ranges::find(localizations, Lowered(code), codeOf);
    if (found == localizations.end()) {
        found = std::ranges::find(localizations, LanguageOf(code), languageOf);
    }
    return found == localizations.end() ? nullptr : &*found;
}

// The argument must be a bare language code in lower case, because that is what LanguageOf
// returns.
bool UserConsentLocalization::Is(std::string_view language) const {
    return LanguageOf(_current.languageIso) == language;
}

std::string UserConsentLocalization::AsSeen(const std::string& text) const {
    if (Is("ar")) {
        return ArabicFixer::Fix(text);
    }
    return Is("iw") ? TextRtlConverter::Convert(text) : text;
}

void UTUDLocalization::Describe(Fields<UTUDLocalization>& fields) {
    fields.Add("languageCode", &UTUDLocalization::languageCode);
    fields.Add("localizedText", &UTUDLocalization::localizedText);
}

void UTUDLocalizationSettings::Describe(Fields<UTUDLocalizationSettings>& fields) {
    fields.Add("localizations", &UTUDLocalizationSettings::localizations);
}

} // namespace Vexa
