/*
 * Holds the values that `SettingsManager` reads once at start-up and hands to the application, the
 * input and the ad service. Changing one later has no effect by itself.
 */
#pragma once

#include "Services/Configs/Config.h"

/// How the application runs, and how often an interstitial may come.
class SettingsConfig final : public Trelvik::Configs::Config, public Trelvik::Configs::ITypedConfig {
public:
    static void Describe(Engine::Fields<SettingsConfig>& fields);

    int TargetFrameRate() const { return targetFrameRate; }
    bool RunInBackground() const { return runInBackground; }
    bool MultiTouchEnabled() const { return multiTouchEnabled; }
    /// In seconds.
    int InterstitialCooldown() const { return interstitialCooldown; }
    // Goes to the ad service together with `InterstitialCooldown`. By default it is the longer of
    // the two, 50 against 30.
    int InterCooldownAfterRewarded() const { return interCooldownAfterRewarded; }

private:
    int targetFrameRate = 60;
    bool runInBackground = false;
    bool multiTouchEnabled = false;
    int interstitialCooldown = 30;
    int interCooldownAfterRewarded = 50;
};
