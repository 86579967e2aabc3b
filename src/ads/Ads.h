// The module behind `IAds`: it owns one object for each format, and starts the plug-in.
#pragma once

#include <optional>
#include <string>

#include "ads/blocker/AdsBlocker.h"
#include "ads/configuration/AdsRuntimeData.h"
#include "ads/formats/FooterAd.h"
#include "ads/formats/InterstitialAd.h"
#include "ads/formats/MrecAd.h"
#include "ads/formats/RewardedAd.h"
#include "ads/mediation/MediationManager.h"
#include "ads/statistics/AdsStats.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/contracts/ads/AdMessages.h"
#include "framework/contracts/ads/IAds.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"

namespace Tessora::Modules::Advertisement {

// Has two stages: after construction the format objects exist but have no ad units, and `PostInit`
// supplies them. Questions about state, such as loaded or visible, go to the format; questions
// about ad unit ids go to the mediation. The collaborators are held by reference and not owned, so
// they must outlive this object.
class Ads final : public TessoraCore::Ads::IAds, public Trackable {
public:
    using AdsRuntimeData = TessoraCore::Ads::Types::AdsRuntimeData;
    using InterstitialShowEvent = TessoraCore::Ads::Types::InterstitialShowEvent;

    /// The modules without a name are taken only so that they exist, and listen, before the first ad message.
    Ads(TessoraCore::Configuration::IConfigurationManager& configurations,
        TessoraCore::DebugSystem::IDebugMenuController&, TessoraCore::CustomEventsLib::ICustomEventLib& customEvents,
        Types::IMediator& mediator, TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig,
        TessoraCore::Consent::IConsent& consent, Mediation::MediationManager& mediation, AdsStats&,
        Types::IAdVisibilityBanManager& banManager);

    /// Once consent is answered and the remote fetch has ended. The pacing that it reads holds for the run.
    void PostInit();

    TessoraCore::Ads::Types::AdsMediationType MediationType() const override { return _mediation.MediationType(); }

    bool ShowFooter(std::optional<bool> showOnTop) override;
    void HideFooter() override { _footer.Hide(); }
    std::string FooterAdUnitId() const override { return _mediation.FooterUnitId(); }
    std::string FooterAmazonAdUnitId() const override { return _mediation.AmazonFooterUnitId(); }
    bool IsFooterLoaded() const override { return _footer.IsLoaded(); }
    bool IsFooterVisible() const override { return _footer.CurrentlyVisible(); }
    std::string FooterLoadedAdapterName() const override { return _footer.LoadedAdapterName(); }
    Vec2 FooterSizeInPixels() const override { return _footer.SizeInPixels(); }

    // The four overloads place the MREC at the top or bottom, on a scene object, by an offset or
    // by whole coordinates. They all act on the same `_mrec`, which is also the one that
    // `HideMrec` hides.
    bool ShowMrec(std::optional<bool> showOnTop) override;
    // Throws `std::invalid_argument` for an empty handle, before the MREC is touched.
    bool ShowMrec(Handle<SceneObject> transform, bool isCanvasOverlay) override;
    bool ShowMrec(Vec2 offset, bool pivotOnTopLeft) override { return _mrec.Show(offset, pivotOnTopLeft); }
    bool ShowMrec(int x, int y, bool shouldTransposePivotToTopLeft) override;
    void HideMrec() override { _mrec.Hide(); }
    std::string MrecAdUnitId() const override { return _mediation.MrecUnitId(); }
    std::string MrecAmazonAdUnitId() const override { return _mediation.AmazonMrecUnitId(); }
    bool IsMrecLoaded() const override { return _mrec.IsLoaded(); }
    bool IsMrecVisible() const override { return _mrec.CurrentlyVisible(); }
    std::string MrecLoadedAdapterName() const override { return _mrec.LoadedAdapterName(); }
    Vec2 MrecSizeInPixels() const override { return _mrec.SizeInPixels(); }

    // The three overloads differ in how the chance is given: by a fixed show event, by a name, or
    // as a number. The callback may be empty; otherwise it is told `Shown` or `NotShown`.
    void ShowInterstitial(InterstitialShowEvent showEvent, InterstitialCallback callback) override;
    void ShowInterstitial(const std::string& probabilityName, InterstitialCallback callback) override;
    void ShowInterstitial(float probability, InterstitialCallback callback) override;
    std::string InterstitialAdUnitId() const override { return _mediation.InterstitialUnitId(); }
    std::string InterstitialAmazonAdUnitId() const override { return _mediation.AmazonInterstitialUnitId(); }
    bool IsInterstitialLoaded() const override { return _interstitial.IsLoaded(); }
    std::string InterstitialLoadedAdapterName() const override { return _interstitial.LoadedAdapterName(); }

    // The callback may be empty; otherwise it is told `NotShown`, `Cancelled` or `Rewarded`, and
    // only the last means that the player has earned the reward.
    void ShowRewarded(RewardedCallback callback) override;
    std::string RewardedAdUnitId() const override { return _mediation.RewardedUnitId(); }
    std::string RewardedAmazonAdUnitId() const override { return _mediation.AmazonRewardedUnitId(); }
    bool IsRewardedLoaded() const override { return _rewarded.IsLoaded(); }
    std::string RewardedLoadedAdapterName() const override { return _rewarded.LoadedAdapterName(); }

    /// Empty until the post-init.
    const std::optional<AdsRuntimeData>& RuntimeData() const { return _adsRuntimeData; }
    // Gives out the very object that the interstitial and rewarded formats are constructed with,
    // not a copy.
    UI::AdsBlocker& Blocker() { return _blocker; }

private:
    // Subscribes anew at each call, so it belongs in `PostInit` alone. Without a consent provider
    // it does nothing.
    void FollowConsent();
    void InitializeFormats(const TessoraCore::Ads::Configurations::AdUnitIdsSet& units, const AdsRuntimeData& data);
    // Acts only on interstitial and rewarded ads, and only if the configuration asks for the audio
    // reset.
    void OnAdClosed(const TessoraCore::Ads::AdClosed& closed);
    void OnSoundStateChanged(const TessoraCore::Mediator::SoundStateChanged& sound);

    // Declared above `_blocker`, whose initialiser uses it: members are built in the order of
    // declaration, not in that of the initialiser list.
    const TessoraCore::Ads::Configurations::AdsConfiguration& _adsConfiguration;
    Types::IMediator& _mediator;
    TessoraCore::Firebase::RemoteConfig::IRemoteConfig& _remoteConfig;
    TessoraCore::Consent::IConsent& _consent;
    Mediation::MediationManager& _mediation;
    // Optional because the values are known only after the remote fetch; `PostInit` fills it.
    std::optional<AdsRuntimeData> _adsRuntimeData;
    // Stays above the interstitial and rewarded formats, which are constructed with it: it has to
    // be built before them and destroyed after them.
    UI::AdsBlocker _blocker;
    Types::FooterAd _footer;
    Types::InterstitialAd _interstitial;
    Types::MrecAd _mrec;
    Types::RewardedAd _rewarded;
};

}  // namespace Tessora::Modules::Advertisement
