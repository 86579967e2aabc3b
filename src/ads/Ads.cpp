/*
 * Ties the ad formats, the mediation and the player's consent together, and turns their results
 * into the states that callers of `IAds` expect. The constructor connects the formats to the bus
 * and the blocker, but they get their ad units only in `PostInit`, which merges remote and local
 * configuration, passes consent on, sets up the client and then the formats. Show calls go
 * straight to the format objects, whose results come back through wrapped callbacks. Messages
 * about closed ads and the sound switch arrive over the bus and are answered here too.
 */
#include "ads/Ads.h"

#include <stdexcept>
#include <utility>

#include "ads/configuration/AdsDataUtils.h"
#include "base/text/Strings.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SceneObject.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "privacy/consent/ConsentUtilities.h"

namespace Tessora::Modules::Advertisement {

using namespace TessoraCore;
using namespace TessoraCore::Ads;
using namespace TessoraCore::Mediator;
using Configurations::AdUnitIdsSet;
using Types::AdType;

namespace {

// The crash reports and the analytics user property share this key, so a change here renames it in
// both.
constexpr const char* MediationCategoryKey = "mediation_cat";

// The null check sits inside the wrapper, so the format always gets something callable and a
// caller may pass an empty callback.
auto AsState(IAds::InterstitialCallback callback) {
    return [callback = std::move(callback)](bool wasAdShown) {
        if (callback) callback(wasAdShown ? InterstitialAdState::Shown : InterstitialAdState::NotShown);
    };
}

// No value leaves the position to the unit's own `Show`; true asks for the top, false for the
// bottom.
template <class Unit>
bool ShowOn(Unit& unit, std::optional<bool> showOnTop) {
    if (!showOnTop) return unit.Show();
    return *showOnTop ? unit.ShowOnTop() : unit.ShowOnBottom();
}

}  // namespace

Ads::Ads(Configuration::IConfigurationManager& configurations, DebugSystem::IDebugMenuController&,
         CustomEventsLib::ICustomEventLib& customEvents, IMediator& mediator,
         Firebase::RemoteConfig::IRemoteConfig& remoteConfig, Consent::IConsent& consent,
         Mediation::MediationManager& mediation, AdsStats&, Types::IAdVisibilityBanManager& banManager)
    : _adsConfiguration(configurations.Get<Configurations::AdsConfiguration>()),
      _mediator(mediator),
      _remoteConfig(remoteConfig),
      _consent(consent),
      _mediation(mediation),
      _blocker(_adsConfiguration),
      _footer(mediator, banManager),
      _interstitial(mediator, customEvents, _blocker, banManager),
      _mrec(mediator, banManager),
      _rewarded(mediator, _blocker, banManager) {
    _mediator.Listen(this, &Ads::OnAdClosed);
    _mediator.Listen(this, &Ads::OnSoundStateChanged);
}

void Ads::PostInit() {
    const auto remoteData = AdsDataUtils::ReadRemoteData(_remoteConfig);
    // `emplace` returns a reference into the member, so `data` outlives this method, until the
    // optional is filled again.
    const AdsRuntimeData& data = _adsRuntimeData.emplace(AdsDataUtils::CreateModuleData(_adsConfiguration, remoteData));
    // Comes before `InitializeClient`, so that the mediation hears about consent before the client
    // is set up.
    FollowConsent();

    const AdUnitIdsSet units = AdsDataUtils::AdUnitIds(_adsConfiguration, remoteData, MediationType());
    // The flags follow the merged ids: with a footer id and no MREC id, banners are allowed and
    // MRECs are not.
    _mediation.InitializeClient({.IsBannerAllowed = !units.Footer.empty(),
                                 .IsMrecAllowed = !units.Mrec.empty(),
                                 .IsInterstitialAllowed = !units.Interstitial.empty(),
                                 .IsRewardedAllowed = !units.Rewarded.empty()});
    InitializeFormats(units, data);

    const std::string mediationName = ToLower(EnumName(MediationType()));
    _mediator.Send(Firebase::Crashlytics::CustomKey(MediationCategoryKey, mediationName));
    _mediator.Send(Analytics::UserProperty(MediationCategoryKey, mediationName));
}

void Ads::FollowConsent() {
    Consent::IWithdrawableConsentProvider* provider = _consent.Ads();
    if (!provider) return;
    // Copied into both handlers, since this local is gone by the time they run. `IsOptInUser` is
    // asked at each call, not once here.
    const auto pass = [this](bool isGiven) {
        _mediation.UpdateConsentStatus(Consent::ConsentUtilities::IsOptInUser(), isGiven);
    };
    provider->OnConsentWithdrawn().Add(this, [pass] { pass(false); });
    // The consent platform raises this at every end of its flow, whatever came of it.
    provider->OnConsentGiven().Add(this, [pass, provider] { pass(provider->IsConsentGiven()); });
    // The player may have changed their mind during the remote fetch.
    _mediation.CatchUpOnConsent();
}

void Ads::InitializeFormats(const AdUnitIdsSet& units, const AdsRuntimeData& data) {
    _footer.Initialize(_mediation.Banner(), units.Footer, data.ShowFooterOnInitialize);
    _interstitial.Initialize(_mediation.Interstitial(), units.Interstitial, data);
    _mrec.Initialize(_mediation.Mrec(), units.Mrec);
    _rewarded.Initialize(_mediation.Rewarded(), units.Rewarded);
    if (data.EnableInterstitialAsRewarded) _rewarded.EnableUseInterstitialAsReward(_mediation.Interstitial());
}

bool Ads::ShowFooter(std::optional<bool> showOnTop) {
    return ShowOn(_footer, showOnTop);
}

bool Ads::ShowMrec(std::optional<bool> showOnTop) {
    return ShowOn(_mrec, showOnTop);
}

bool Ads::ShowMrec(Handle<SceneObject> transform, bool isCanvasOverlay) {
    // Checked first because the handle is dereferenced below.
    if (!transform) throw std::invalid_argument("transform");
    return _mrec.Show(*transform, isCanvasOverlay);
}

bool Ads::ShowMrec(int x, int y, bool shouldTransposePivotToTopLeft) {
    return _mrec.Show(x, y, shouldTransposePivotToTopLeft);
}

void Ads::ShowInterstitial(InterstitialShowEvent showEvent, InterstitialCallback callback) {
    _interstitial.Show(showEvent, AsState(std::move(callback)));
}

void Ads::ShowInterstitial(const std::string& probabilityName, InterstitialCallback callback) {
    _interstitial.Show(probabilityName, AsState(std::move(callback)));
}

void Ads::ShowInterstitial(float probability, InterstitialCallback callback) {
    _interstitial.Show(probability, AsState(std::move(callback)));
}

void Ads::ShowRewarded(RewardedCallback callback) {
    _rewarded.ShowRewarded([callback = std::move(callback)](bool wasAdShown, bool shouldRewardUser) {
        // Shown with a reward gives `Rewarded`, shown without one gives `Cancelled`. If no ad was
        // shown the ending is ignored, so (false, true) still reports `NotShown`.
        const auto ending = shouldRewardUser ? RewardedAdState::Rewarded : RewardedAdState::Cancelled;
        if (callback) callback(wasAdShown ? ending : RewardedAdState::NotShown);
    });
}

// A full-screen ad can leave the app's sound broken; starting the audio system afresh repairs it.
void Ads::OnAdClosed(const AdClosed& closed) {
    const bool wasFullscreen = closed.AdType == AdType::Interstitial || closed.AdType == AdType::Rewarded;
    if (!wasFullscreen || !_adsConfiguration.ResetAudioSettingsAfterFullScreenAds) return;
    // Volume and pause are read before the reset and written back after it, so a volume of 0.4 is
    // 0.4 again afterwards. The message goes out last, when both are in place.
    const float volume = Audio::ListenerVolume();
    const bool isPaused = Audio::IsListenerPaused();
    Audio::Reset();
    Audio::SetListenerVolume(volume);
    Audio::SetListenerPaused(isPaused);
    _mediator.Send(AudioSettingsReset(volume, isPaused));
}

void Ads::OnSoundStateChanged(const SoundStateChanged& sound) {
    // The message says "on" while the mediation asks for "muted", hence the negation.
    _mediation.SetAudioMuted(!sound.IsOn);
}

}  // namespace Tessora::Modules::Advertisement
