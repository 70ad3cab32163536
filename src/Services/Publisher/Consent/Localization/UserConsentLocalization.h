#pragma once

#include "Engine/Assets/Asset.h"

namespace Vexa {

/// The terms window's texts in one language, in reading order.
struct UserConsentLanguage {
    static void Describe(Engine::Fields<UserConsentLanguage>& fields);

    std::string languageIso;
    std::string GDPRHeader;
    /// "<companyname>" stands for the company. A right-to-left text is not wrapped, so it brings its own line breaks.
    std::string GDPRDescription;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;
    std::string GDPRAcceptButton;
};

/// The terms window's texts, ready to be shown, in the device's language or the one that has been set since.
class UserConsentLocalization final : public Engine::Asset {
public:
    static constexpr const char* EnglishIso = "en-US";

    static void Describe(Engine::Fields<UserConsentLocalization>& fields);

    /// The entry of that code, else the first of its language, else English with an error in the log.
    void SetLanguage(const std::string& code);
    const std::string& LanguageIso() const { return _current.languageIso; }

    std::string Header() const { return AsSeen(_current.GDPRHeader); }
    std::string Description(const std::string& companyName) const;
    std::string TermsButton() const;
    std::string PrivacyButton() const;
    std::string AcceptButton() const { return AsSeen(_current.GDPRAcceptButton); }

    bool IsHindi() const { return Is("hi"); }
    bool IsThai() const { return Is("th"); }
    /// Whether the texts come in the order in which they are seen, and so cannot be wrapped.
    bool NeedsOverflow() const { return Is("ar") || Is("iw"); }

private:
    void OnEnable() override;

    const UserConsentLanguage* Find(const std::string& code) const;
    bool Is(std::string_view language) const;
    std::string AsSeen(const std::string& text) const;

    std::vector<UserConsentLanguage> localizations;

    UserConsentLanguage _current;
};

/// The text with which iOS explains, in one language, what tracking is for.
struct UTUDLocalization {
    static void Describe(Engine::Fields<UTUDLocalization>& fields);

    std::string languageCode;
    std::string localizedText;
};

/// Those texts, for whoever packages the game for iOS. The game itself does not read them.
struct UTUDLocalizationSettings final : Engine::Asset {
    static void Describe(Engine::Fields<UTUDLocalizationSettings>& fields);

    std::vector<UTUDLocalization> localizations;
};

} // namespace Vexa
