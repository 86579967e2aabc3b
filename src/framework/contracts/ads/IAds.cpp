/*
 * Turns the callback requests for full-screen ads into tasks. Each wrapper makes a completion,
 * passes a callback that sets it, and returns its task.
 */
#include "framework/contracts/ads/IAds.h"

#include "engine/tasks/Completion.h"

namespace TessoraCore::Ads {

namespace {

// The type of `request` selects the `ShowInterstitial` overload, so one body serves the event, the
// name and the number.
template <class Request>
Task<InterstitialAdState> AwaitInterstitial(IAds& ads, const Request& request) {
    // Made before the request because the answer may come before `ShowInterstitial` returns. The
    // callback holds its own copy, as the answer may also come after this function has ended.
    const Completion<InterstitialAdState> answer;
    ads.ShowInterstitial(request, [answer](InterstitialAdState state) { answer.Set(state); });
    return answer.AsTask();
}

}  // namespace

Task<InterstitialAdState> IAds::ShowInterstitialAsync(Types::InterstitialShowEvent showEvent) {
    return AwaitInterstitial(*this, showEvent);
}

Task<InterstitialAdState> IAds::ShowInterstitialAsync(const std::string& probabilityName) {
    return AwaitInterstitial(*this, probabilityName);
}

Task<InterstitialAdState> IAds::ShowInterstitialAsync(float probability) {
    return AwaitInterstitial(*this, probability);
}

Task<RewardedAdState> IAds::ShowRewardedAsync() {
    const Completion<RewardedAdState> answer;
    ShowRewarded([answer](RewardedAdState state) { answer.Set(state); });
    return answer.AsTask();
}

}  // namespace TessoraCore::Ads
