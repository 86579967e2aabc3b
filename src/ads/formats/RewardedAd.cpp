#include "ads/formats/RewardedAd.h"

#include <utility>

#include "framework/contracts/ads/AdMessages.h"

namespace Tessora::Modules::Advertisement::Types {

using namespace TessoraCore::Ads;

RewardedAd::RewardedAd(IMediator& mediator, UI::AdsBlocker& blocker, IAdVisibilityBanManager& banManager)
    : FullscreenAd(Type,
                   {.OnRefusal = "Error invoking `onAfterRewarded` of rewarded ad",
                    .OnClose = "Error invoking OnAdCloseOrFail of Rewarded ad"},
                   mediator, blocker, banManager) {}

void RewardedAd::Initialize(MediationRewarded& wrapper, std::string adUnitId) {
    Follow(wrapper, std::move(adUnitId));
    wrapper.OnAdOpening.Add(this, [this] {
        if (TakeOpening(*_wrapper)) AnnounceOpening();
    });
    wrapper.OnAdClosed.Add(this, &RewardedAd::OnAdClosed);
    wrapper.OnUserEarnedReward.Add(this, [this] {
        if (IsShowOnScreen(*_wrapper)) _mustRewardUser = true;  // a late one of an earlier show rewards no later one
    });
}

void RewardedAd::EnableUseInterstitialAsReward(MediationInterstitial& wrapper) {
    _mediationInterstitial = &wrapper;
    wrapper.OnAdClosed.Add(this, &RewardedAd::OnFallbackClosed);
    wrapper.OnAdLoaded.Add(this, &RewardedAd::OnFallbackLoaded);
    wrapper.OnAdOpening.Add(this, [this] {
        if (TakeOpening(*_mediationInterstitial)) NoteOpening();
    });
}

void RewardedAd::ShowRewarded(Callback onAfterRewarded) {
    // A refusal gives nothing, and leaves alone what an earlier show, whose close may still come, has given.
    Answer refusal = [callback = onAfterRewarded](bool) {
        if (callback) callback(false, false);
    };
    if (IsRequestOpen()) return Refuse(refusal);
    _mustRewardUser = false;
    if (!_banManager.CanBeShown(Type) || !ChooseAndShow()) return Refuse(refusal);
    OpenRequest([this, callback = std::move(onAfterRewarded)](bool wasAdShown) {
        _wasRewardGiven = wasAdShown && _mustRewardUser;
        if (callback) callback(wasAdShown, _wasRewardGiven);
    });
    _mediator.Send(DesiredImpression{Type});
}

bool RewardedAd::IsLoaded() const {
    if (_wrapper) return _wrapper->IsLoaded();
    return _mediationInterstitial && _mediationInterstitial->IsLoaded();
}

bool RewardedAd::IsFallbackBetter() const {
    return _mediationInterstitial && _mediationInterstitial->ExpectedImpressionRevenue() > ExpectedImpressionRevenue();
}

bool RewardedAd::ChooseAndShow() {
    if (!IsFallbackBetter()) return _wrapper ? TryShow(*_wrapper) : _blocker.Exists();
    return TryShow(*_mediationInterstitial);
}

void RewardedAd::OnAdClosed(bool wasAdShown) {
    if (TakeClose(*_wrapper)) FinishShow(wasAdShown);
}

void RewardedAd::FinishShow(bool wasAdShown) {
    // The statistics count what the player got. An answer before the close, at a tap or at the limit, gave what had
    // been earned by then. The close's own answer gives what has been earned, which a request from within it clears.
    const bool wasUserRewarded = IsAnswerOwed() ? _mustRewardUser : _wasRewardGiven;
    FinishRequest(wasAdShown);
    _mediator.Send(RewardedAdClosed{wasUserRewarded});
    _mediator.Send(AdClosed{Type});
}

void RewardedAd::OnFallbackLoaded() {
    if (_wrapper && !_wrapper->IsLoaded()) SendLoaded(*_mediationInterstitial);
}

void RewardedAd::OnFallbackClosed(bool wasAdShown) {
    if (!TakeClose(*_mediationInterstitial)) return;  // an ordinary interstitial's, or late
    _mustRewardUser = wasAdShown;
    FinishShow(wasAdShown);
}

}  // namespace Tessora::Modules::Advertisement::Types
