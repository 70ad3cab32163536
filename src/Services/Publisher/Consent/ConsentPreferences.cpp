/*
 * Keeps the consent answers in the engine's preferences, where the presence of a key means that
 * the question was answered. Set writes 1 under the key and Reset deletes the key, and both save
 * before they return.
 */
#include "Services/Publisher/Consent/ConsentPreferences.h"

#include "Engine/Core/Preferences.h"

using Engine::Preferences;

namespace Vexa::ConsentPreferences {
namespace {

void Set(std::string_view key) {
    Preferences::Current().SetInt(key, 1);
    Preferences::Current().Save();
}

void Reset(std::string_view key) {
    Preferences::Current().DeleteKey(key);
    Preferences::Current().Save();
}

} // namespace

bool GdprEverAnswered() {
    return Preferences::Current().HasKey(PrefsConsentKey);
}

// Looks at the value and not just the key's presence: a stored 0 would count as answered but not
// as consent.
bool GdprConsent() {
    return Preferences::Current().GetInt(PrefsConsentKey) > 0;
}

void SetGdprAccepted() {
    Set(PrefsConsentKey);
}

void ResetGdprAnswered() {
    Reset(PrefsConsentKey);
}

bool AttEverAnswered() {
    return Preferences::Current().HasKey(PrefsAttKey);
}

void SetAttAnswered() {
    Set(PrefsAttKey);
}

bool CmpEverShown() {
    return Preferences::Current().HasKey(PrefsCmpKey);
}

void SetCmpAnswered() {
    Set(PrefsCmpKey);
}

void ResetCmpAnswered() {
    Reset(PrefsCmpKey);
}

void SaveVersionOfVexaAsCurrent(const Ostrel::Common::Version& version) {
    Preferences::Current().SetString(PrefsVexaVersion, version.ToString());
    Preferences::Current().Save();
}

} // namespace Vexa::ConsentPreferences
