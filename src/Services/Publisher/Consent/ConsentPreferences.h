#pragma once

#include "Services/Publisher/Version.h"

#include <string_view>

/// What the player has answered, as it is kept between runs. Every change is saved at once.
namespace Vexa::ConsentPreferences {

inline constexpr std::string_view PrefsConsentKey = "cons";
inline constexpr std::string_view PrefsAttKey = "consatt";
inline constexpr std::string_view PrefsCmpKey = "conscmp";
inline constexpr std::string_view PrefsVexaVersion = "consver";

bool GdprEverAnswered();
bool GdprConsent();
void SetGdprAccepted();
void ResetGdprAnswered();

bool AttEverAnswered();
void SetAttAnswered();

bool CmpEverShown();
void SetCmpAnswered();
void ResetCmpAnswered();

void SaveVersionOfVexaAsCurrent(const Ostrel::Common::Version& version);

} // namespace Vexa::ConsentPreferences
