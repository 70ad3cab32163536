/*
 * Plays the part of an ad service with cards made from templates. Each format has one slot: `Load`
 * marks it as loading, a delayed task makes it ready or empty and raises the matching event, and
 * `Show` accepts only a ready slot with the same ad unit id. Rewarded and interstitial ads get a
 * new card for each show, while the banner is one lasting card that is switched on and off. Card
 * signals are passed on as the format's ad events.
 */
#include "Sdk/Ads/LocalAdMediation.h"

#include "Engine/Application.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Core/Fields.h"
#include "Engine/Host/IMachine.h"
#include "Engine/Injection/Container.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Image.h"
#include "Sdk/Ads/AdCard.h"

namespace Sdk {

using namespace Engine;

namespace {

constexpr float LOAD_SECONDS = 0.4f;
constexpr float PIXELS_PER_POINT = 2;

AdCard& CreateCard(const std::string& name) {
    return Container::Current().Instantiate(Resources::Current().Load<AdCard>("Sdk/" + name));
}

} // namespace

REGISTER_INTERFACE(IAdMediationSdk);
REGISTER_TYPE(LocalAdMediation, IAdMediationSdk);

Task<> LocalAdMediation::FinishInitializing() {
    // The wait keeps `Initialized` from being raised inside the call to `Initialize`.
    co_await NextFrame();
    _isInitialized = true;
    Initialized.Invoke();
}

std::string LocalAdMediation::CountryCode() const {
    const std::string locale = Application::Current().Machine().Locale();
    const std::size_t dash = locale.find('-');
    // "en-US" gives "US", and a locale without a dash gives an empty code.
    return dash == std::string::npos ? "" : locale.substr(dash + 1);
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    Slot& slot = SlotOf(format);
    slot.adUnitId = adUnitId;
    // One task at a time runs for a slot. A call during loading only replaces the id, which that
    // task reads when it ends. A call on a ready slot makes it wait again, and `IsReady` is false
    // until then.
    if (std::exchange(slot.state, SlotState::Loading) != SlotState::Loading) {
        Detach(FinishLoading(format));
    }
}

Task<> LocalAdMediation::FinishLoading(AdFormat format) {
    co_await Delay(LOAD_SECONDS, {}, Clock::Unscaled);
    Slot& slot = SlotOf(format);
    // Checked after the delay, so a load requested before initialization still succeeds if that
    // finishes in time. The state changes before the event is raised, so a handler can call `Load`
    // again and start a new task.
    if (!_isInitialized || slot.adUnitId.empty()) {
        slot.state = SlotState::Empty;
        EventsOf(format).LoadFailed.Invoke({_isInitialized ? "The ad unit id is empty" : "Not initialized yet"});
        co_return;
    }
    slot.state = SlotState::Ready;
    EventsOf(format).Loaded.Invoke(InfoOf(format));
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    return SlotOf(format).state == SlotState::Ready && SlotOf(format).adUnitId == adUnitId;
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId) {
    AdEvents& events = EventsOf(format);
    // A banner can be loaded before `CreateBanner` has made its card, and such a show fails too.
    if (!IsReady(format, adUnitId) || (format == AdFormat::Banner && !_banner)) {
        events.DisplayFailed.Invoke({"No ad is loaded for " + adUnitId});
        return;
    }
    if (format == AdFormat::Banner) {
        _banner->GetSceneObject().SetActive(true);
    } else {
        // A full-screen ad is used up by its show and needs another `Load`. A banner stays ready,
        // so it can return after `HideBanner` without one.
        SlotOf(format).state = SlotState::Empty;
        ShowCard(format);
    }
    ++SlotOf(format).timesShown;
    _lastShown = format;
    events.Displayed.Invoke(InfoOf(format));
    events.RevenuePaid.Invoke(InfoOf(format));
}

void LocalAdMediation::ShowCard(AdFormat format) {
    // The format's name is part of the resource path: `Rewarded` loads "Sdk/RewardedAd". Renaming
    // an enumerator therefore means renaming its template.
    AdCard& card = CreateCard(fmt::format("{}Ad", EnumName(format)));
    AdEvents& events = EventsOf(format);
    // Copied now, so that loading another id while the card is open does not change what its later
    // events report.
    const AdInfo info = InfoOf(format);
    // The card is this service's own scene object, and goes before it.
    card.Clicked.Add([&events, info] { events.Clicked.Invoke(info); }).Release();
    card.Closed.Add([&events, info] { events.Hidden.Invoke(info); }).Release();
    if (format == AdFormat::Rewarded) {
        card.Watched.Add([&events, info] { events.RewardReceived.Invoke(info); }).Release();
    }
}

AdInfo LocalAdMediation::InfoOf(AdFormat format) const {
    // Revenue keeps its default of 0, so `RevenuePaid` is raised but reports no earnings.
    return {
        .adUnitIdentifier = SlotOf(format).adUnitId, .networkName = "Local", .adFormat = std::string(EnumName(format))};
}

void LocalAdMediation::CreateBanner(const std::string& /*adUnitId*/) {
    // There is one banner at most, so a new one replaces the old, whatever id is passed.
    if (_banner) {
        Destroy(_banner->GetSceneObject());
    }
    _banner = CreateCard("BannerAd");
    _banner->Clicked.Add([this] { Banner.Clicked.Invoke(InfoOf(AdFormat::Banner)); }).Release();
    // A hidden banner is inactive, and a search of active objects alone could miss the strip.
    _bannerStrip = _banner->GetSceneObject().GetComponentInChildren<Image>(Search::IncludeInactive);
}

// `CreateBanner` must come first, as it finds the strip. With a screen scale of 1.25, 320 points
// are 640 pixels and 512 canvas units; the height is kept.
void LocalAdMediation::SetBannerWidth(const std::string& /*adUnitId*/, float points) {
    RectTransform& strip = _bannerStrip->GetRectTransform();
    strip.SetSize({points * PIXELS_PER_POINT / Canvas::ScreenScale(), strip.Size().y});
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& /*adUnitId*/, Color color) {
    _bannerStrip->SetColor(color);
}

void LocalAdMediation::HideBanner(const std::string& /*adUnitId*/) {
    if (_banner) {
        _banner->GetSceneObject().SetActive(false);
    }
}

void LocalAdMediation::ShowMediationDebugger() {
    // The panel tells only whether a user id is set, not the id itself. Consent has three states,
    // so a refusal is not confused with no answer.
    std::string status = fmt::format("MEDIATION DEBUGGER\n\nInitialized: {}\nUser id: {}\nUser consent: {}\n",
                                     _isInitialized, _userId.empty() ? "not set" : "set",
                                     _hasUserConsent ? (*_hasUserConsent ? "given" : "refused") : "not set");
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner}) {
        const Slot& slot = SlotOf(format);
        status += fmt::format("\n{}: {}, shown {} times\n{}\n", EnumName(format), EnumName(slot.state), slot.timesShown,
                              slot.adUnitId);
    }
    CreateCard("StatusPanel").SetMessage(status);
}

void LocalAdMediation::ShowCreativeDebugger() {
    std::string status = _isCreativeDebuggerEnabled ? "No ad has been shown yet." : "It is switched off in this build.";
    if (_isCreativeDebuggerEnabled && _lastShown) {
        const AdInfo info = InfoOf(*_lastShown);
        status = fmt::format("Last ad: {}\nNetwork: {}\nAd unit: {}", info.adFormat, info.networkName,
                             info.adUnitIdentifier);
    }
    CreateCard("StatusPanel").SetMessage("CREATIVE DEBUGGER\n\n" + status);
}

} // namespace Sdk
