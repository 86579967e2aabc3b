// The full-screen ad that the player watches for a reward. An interstitial that pays better may take its place.
#pragma once

#include <functional>
#include <string>

#include "ads/formats/FullscreenAd.h"

namespace Tessora::Modules::Advertisement::Types {

class RewardedAd final : public FullscreenAd {
public:
    using Callback = std::function<void(bool wasAdShown, bool shouldRewardUser)>;

    static constexpr AdType Type = AdType::Rewarded;

    RewardedAd(IMediator& mediator, UI::AdsBlocker& blocker, IAdVisibilityBanManager& banManager);

    void Initialize(MediationRewarded& wrapper, std::string adUnitId);
    void EnableUseInterstitialAsReward(MediationInterstitial& wrapper);

    /// Before initialization there is nothing to ask, and only a tap on the blocker answers.
    void ShowRewarded(Callback onAfterRewarded);

    bool IsLoaded() const;

private:
    bool IsFallbackBetter() const;
    /// False for a refusal.
    bool ChooseAndShow();
    void OnAdClosed(bool wasAdShown);
    void OnFallbackLoaded();
    void OnFallbackClosed(bool wasAdShown);
    /// The close of this object's show, on either wrapper.
    void FinishShow(bool wasAdShown);

    MediationInterstitial* _mediationInterstitial = nullptr;
    bool _mustRewardUser = false;
    /// What the last answer gave.
    bool _wasRewardGiven = false;
};

}  // namespace Tessora::Modules::Advertisement::Types
