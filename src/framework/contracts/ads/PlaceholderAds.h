// The ads while they are switched off: nothing is shown, and every request is answered at once.
#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/contracts/ads/IAds.h"

namespace TessoraCore::Ads {

// Answers the whole ads interface without keeping any state. Show requests for the footer and the
// MRec return false, hide requests do nothing, and queries report nothing loaded or visible, with
// empty ids and adapter names. Interstitial and rewarded requests return nothing, so they hand
// their callback to Decline, which reports NotShown through it.
class PlaceholderAds : public IAds {
public:
    Types::AdsMediationType MediationType() const override { return Types::AdsMediationType::None; }
    static bool ShouldStartAmazon() { return false; }

    bool ShowFooter(std::optional<bool>) override { return false; }
    void HideFooter() override {}
    std::string FooterAdUnitId() const override { return {}; }
    std::string FooterAmazonAdUnitId() const override { return {}; }
    bool IsFooterLoaded() const override { return false; }
    bool IsFooterVisible() const override { return false; }
    std::string FooterLoadedAdapterName() const override { return {}; }
    Vec2 FooterSizeInPixels() const override { return {}; }

    bool ShowMrec(std::optional<bool>) override { return false; }
    bool ShowMrec(Handle<SceneObject>, bool) override { return false; }
    bool ShowMrec(Vec2, bool) override { return false; }
    bool ShowMrec(int, int, bool) override { return false; }
    void HideMrec() override {}
    std::string MrecAdUnitId() const override { return {}; }
    std::string MrecAmazonAdUnitId() const override { return {}; }
    bool IsMrecLoaded() const override { return false; }
    bool IsMrecVisible() const override { return false; }
    std::string MrecLoadedAdapterName() const override { return {}; }
    Vec2 MrecSizeInPixels() const override { return {}; }

    // The callback runs before this call returns, so a caller must have its own state ready before
    // it asks for an ad.
    void ShowInterstitial(Types::InterstitialShowEvent, InterstitialCallback callback) override { Decline(callback); }
    void ShowInterstitial(const std::string&, InterstitialCallback callback) override { Decline(callback); }
    void ShowInterstitial(float, InterstitialCallback callback) override { Decline(callback); }
    std::string InterstitialAdUnitId() const override { return {}; }
    std::string InterstitialAmazonAdUnitId() const override { return {}; }
    bool IsInterstitialLoaded() const override { return false; }
    std::string InterstitialLoadedAdapterName() const override { return {}; }

    void ShowRewarded(RewardedCallback callback) override { Decline(callback); }
    std::string RewardedAdUnitId() const override { return {}; }
    std::string RewardedAmazonAdUnitId() const override { return {}; }
    bool IsRewardedLoaded() const override { return false; }
    std::string RewardedLoadedAdapterName() const override { return {}; }

private:
    // State is deduced from the callback's parameter, so one body serves both interstitial and
    // rewarded results. Deduction needs a real std::function, not a bare lambda, and the result
    // type must have a NotShown value.
    template <class State>
    static void Decline(const std::function<void(State)>& callback) {
        // Calling an empty std::function throws std::bad_function_call, so a request without a
        // callback simply ends here.
        if (callback) callback(State::NotShown);
    }
};

}  // namespace TessoraCore::Ads
