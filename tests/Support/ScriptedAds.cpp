/*
 * Plays an ad service whose answers the test decides. Requests are noted as text in `calls`,
 * loading puts a format into `_loaded`, showing takes it out again, and a full-screen ad then
 * stays in `_showing` until `End` raises its events. With `answersAtOnce` the load events come
 * inside the call itself.
 */
#include "Support/ScriptedAds.h"

#include "Engine/Core/Fields.h"

namespace Testing {

using Engine::EnumName;
using Sdk::AdFormat;

REGISTER_TYPE(ScriptedAds, Sdk::IAdMediationSdk);

ScriptedAds::ScriptedAds() = default;

void ScriptedAds::Initialize() {
    if (answersAtOnce) {
        Initialized.Invoke();
    }
}

void ScriptedAds::Load(AdFormat format, const std::string& adUnitId) {
    calls.push_back(fmt::format("Load {} {}", EnumName(format), adUnitId));
    if (answersAtOnce) {
        FinishLoading(format);
    }
}

void ScriptedAds::FinishLoading(AdFormat format) {
    _loaded.insert(format);
    EventsOf(format).Loaded.Invoke({});
}

void ScriptedAds::FailLoading(AdFormat format) {
    _loaded.erase(format);
    EventsOf(format).LoadFailed.Invoke({"no fill"});
}

void ScriptedAds::Show(AdFormat format, const std::string& adUnitId) {
    calls.push_back(fmt::format("Show {} {}", EnumName(format), adUnitId));
    // Showing uses up the loaded ad, so a second show needs another load. A banner may appear
    // while a full-screen ad is showing, and it does not occupy `_showing`.
    if (!_loaded.erase(format) || (_showing && format != AdFormat::Banner)) {
        throw Engine::InvalidOperationException("An ad was shown that is not loaded, or on top of another");
    }
    if (format != AdFormat::Banner) {
        _showing = format;
    }
}

void ScriptedAds::End(AdOutcome outcome) {
    // Cleared before the events are raised, so a handler may already show the next ad. With no ad
    // showing, `value` throws.
    Sdk::AdEvents& events = EventsOf(std::exchange(_showing, std::nullopt).value());
    if (outcome == AdOutcome::Failed) {
        events.DisplayFailed.Invoke({"broken"});
        return;
    }
    events.Displayed.Invoke({});
    if (outcome == AdOutcome::Clicked) {
        events.Clicked.Invoke({});
    }
    // The events object tells the format: only a rewarded ad that was not skipped pays out, and it
    // does so before it is hidden.
    if (outcome != AdOutcome::Skipped && &events == &Rewarded) {
        events.RewardReceived.Invoke({});
    }
    events.Hidden.Invoke({});
}

void ScriptedAds::SetBannerWidth(const std::string& adUnitId, float points) {
    calls.push_back(fmt::format("SetBannerWidth {} {}", adUnitId, points));
}

void ScriptedAds::SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) {
    calls.push_back(
        fmt::format("SetBannerBackgroundColor {} {} {} {} {}", adUnitId, color.r, color.g, color.b, color.a));
}

} // namespace Testing
