// The full-screen ad between the moments of a game, and the gates that pace it.
#pragma once

#include <optional>
#include <string>

#include "ads/configuration/AdsRuntimeData.h"
#include "ads/formats/CustomInterstitialShowEvents.h"
#include "ads/formats/FullscreenAd.h"
#include "base/Random.h"
#include "base/time/TimeSpan.h"
#include "engine/tasks/TaskScope.h"
#include "framework/contracts/customevents/ICustomEventLib.h"

namespace Tessora::Modules::Advertisement::Types {

class InterstitialAd final : public FullscreenAd {
public:
    using AdsRuntimeData = TessoraCore::Ads::Types::AdsRuntimeData;
    using ICustomEventLib = TessoraCore::CustomEventsLib::ICustomEventLib;

    static constexpr AdType Type = AdType::Interstitial;

    InterstitialAd(IMediator& mediator, const ICustomEventLib& customEvents, UI::AdsBlocker& blocker,
                   IAdVisibilityBanManager& banManager);

    /// Until then every request is refused. The runtime data must outlive this object.
    void Initialize(MediationInterstitial& wrapper, std::string adUnitId, const AdsRuntimeData& runtimeData);

    /// Only a request by game moment heeds the bans.
    void Show(TessoraCore::Ads::Types::InterstitialShowEvent showEvent, Answer onCloseOrFail);
    void Show(const std::string& eventName, Answer onCloseOrFail);
    void Show(float probability, Answer onCloseOrFail);

    bool IsLoaded() const { return _wrapper && _wrapper->IsLoaded(); }

private:
    bool TakesRequests() const { return _adsRuntimeData && !IsRequestOpen(); }
    bool PassesGates(float probability);
    Task<> ShowOnceCounted(Answer onCloseOrFail);
    void OnAdOpening();
    void OnAdClosed(bool wasAdShown);

    const ICustomEventLib& _customEvents;
    const AdsRuntimeData* _adsRuntimeData = nullptr;
    std::optional<Events::CustomInterstitialShowEvents> _customInterstitialShowEvents;
    /// On the monotonic clock, so that the user's setting the clock back or a change of daylight saving time holds
    /// back no ad. None before the first show.
    std::optional<TimeSpan> _interstitialLastShowTime;
    Random _random;
    TaskScope _counted;
};

}  // namespace Tessora::Modules::Advertisement::Types
