/*
 * Plays a full-screen test ad when the app asks for one, then loads the next. Show accepts or
 * refuses at once, and Play does the rest as a task.
 */
#include "desktop/ads/FullscreenSlot.h"

#include <string>
#include <utility>

#include "desktop/ads/TestAdViews.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Wait.h"

namespace Desktop {
namespace {

constexpr double OpeningSeconds = 0.2;

}  // namespace

FullscreenSlot::FullscreenSlot(AdNetwork& network, Platform::JavaMembers& plugin, Format format)
    : AdSlot(network, plugin, format == Format::Rewarded ? "Rewarded" : "Interstitial",
             format == Format::Rewarded ? network.Behaviour.RewardedMicros : network.Behaviour.InterstitialMicros),
      _format(format) {
    plugin.Method("Is" + Name() + "Loaded", [this] { return IsLoaded(); })
        .Method("Show" + Name(), this, &FullscreenSlot::Show);
}

bool FullscreenSlot::Show() {
    // A refusal leaves the loaded ad in place, so IsLoaded stays true.
    const bool isAccepted = IsLoaded() && _network.Behaviour.Failure != AdFailure::Refuses;
    _network.Record("Show" + Name(), {{"accepted", isAccepted}});
    if (isAccepted) _tasks.Start(Play());
    return isAccepted;
}

Task<> FullscreenSlot::Play() {
    const AdNetworkBehaviour& behaviour = _network.Behaviour;
    // Taking the creative makes IsLoaded false until the next Load ends, so a Show in the meantime
    // is refused.
    FullscreenTestAd ad{.Creative = std::exchange(_creative, ""), .IsMuted = _network.IsMuted};
    if (_format == Format::Rewarded) {
        ad.RewardSeconds = behaviour.RewardSeconds;
        ad.OnReward = [this] { Answer("onRewardUser"); };
    }
    co_await WaitRealSeconds(OpeningSeconds);

    if (behaviour.Failure != AdFailure::NeverOpens) {
        const Handle view = BuildFullscreenTestAd(ad);
        Answer("onAdOpening");
        ReportImpression();
        // The handle turns false once the view is destroyed, by its close button or the Back key.
        co_await WaitUntil([view] { return !view; });
        if (behaviour.Failure != AdFailure::NeverCloses) Answer("onAdClosed", true);
    }
    // Also reached when the ad never opened; the app then hears nothing until the next onAdLoaded.
    co_await Load();
}

}  // namespace Desktop
