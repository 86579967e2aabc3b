/*
 * Decides whether an interstitial may come now, and reports its course on the bus. Requests by
 * game moment or event name are turned into a probability and meet in the last `Show`, which
 * applies the gates, asks the plug-in and opens the request. An event without a probability of its
 * own is counted instead, and its N-th occurrence shows with probability 1 once the count is
 * stored. The wrapper's opening and close then come back through the two handlers, which ignore
 * those of other shows.
 */
#include "ads/formats/InterstitialAd.h"

#include <utility>

#include "engine/storage/MarkThenDo.h"
#include "engine/time/Clock.h"
#include "framework/contracts/ads/AdMessages.h"

namespace Tessora::Modules::Advertisement::Types {

using namespace TessoraCore::Ads;

namespace {

/// Above 0, so that a probability of 0 never passes.
constexpr float LowestDraw = 0.001f;

}  // namespace

InterstitialAd::InterstitialAd(IMediator& mediator, const ICustomEventLib& customEvents, UI::AdsBlocker& blocker,
                               IAdVisibilityBanManager& banManager)
    : FullscreenAd(Type,
                   {.OnRefusal = "Error invoking `onCloseOrFail` of interstitial ad",
                    .OnClose = "Error invoking OnAdCloseOrFail of interstitial ad"},
                   mediator, blocker, banManager),
      _customEvents(customEvents) {}

void InterstitialAd::Initialize(MediationInterstitial& wrapper, std::string adUnitId,
                                const AdsRuntimeData& runtimeData) {
    _customInterstitialShowEvents.emplace(runtimeData.InterstitialEvents, _mediator);
    // This pointer is also the sign that the object is initialized: `TakesRequests` refuses while
    // it is null.
    _adsRuntimeData = &runtimeData;
    Follow(wrapper, std::move(adUnitId));
    wrapper.OnAdOpening.Add(this, &InterstitialAd::OnAdOpening);
    wrapper.OnAdClosed.Add(this, &InterstitialAd::OnAdClosed);
}

void InterstitialAd::Show(TessoraCore::Ads::Types::InterstitialShowEvent showEvent, Answer onCloseOrFail) {
    // `TakesRequests` has to pass before the next line reads the runtime data.
    if (!TakesRequests() || !_banManager.CanBeShown(Type)) return Refuse(onCloseOrFail);
    Show(_adsRuntimeData->GetInterstitialProbability(showEvent), std::move(onCloseOrFail));
}

void InterstitialAd::Show(const std::string& eventName, Answer onCloseOrFail) {
    // The event is counted even while another request is open: it did happen.
    if (!_adsRuntimeData) return Refuse(onCloseOrFail);
    if (const auto probability = _adsRuntimeData->GetInterstitialProbability(eventName)) {
        return Show(*probability, std::move(onCloseOrFail));
    }
    // A probability of 0 is below the lowest draw, so an occurrence that is not due is refused on
    // the common path.
    if (!_customInterstitialShowEvents->RegisterEvent(eventName)) return Show(0.0f, std::move(onCloseOrFail));
    _counted.Start(ShowOnceCounted(std::move(onCloseOrFail)));
}

Task<> InterstitialAd::ShowOnceCounted(Answer onCloseOrFail) {
    // The count, cleared as it was registered, is the mark: on disk first, so that no kill in between has the same
    // count bring another ad.
    if (!co_await MarkThenDo([] {}, [this, &onCloseOrFail] { Show(1.0f, std::move(onCloseOrFail)); })) {
        // The lambda holds the answer by reference and moves it only when it runs, so here it is
        // still there to be called.
        Refuse(onCloseOrFail);
    }
}

void InterstitialAd::Show(float probability, Answer onCloseOrFail) {
    // Needed even after the checks of the other overloads: while a count was being written,
    // another request may have opened.
    if (!TakesRequests() || !PassesGates(probability)) return Refuse(onCloseOrFail);
    // Sent once the gates have passed but before the plug-in is asked, so it also goes out for a
    // show that is then refused.
    _mediator.Send(DesiredImpression{Type});
    if (!TryShow(*_wrapper)) return Refuse(onCloseOrFail);
    // Set only for an accepted show, so a refusal does not start the pause between ads.
    _interstitialLastShowTime = Clock::Monotonic();
    OpenRequest(std::move(onCloseOrFail));
}

bool InterstitialAd::PassesGates(float probability) {
    const AdsRuntimeData& rules = *_adsRuntimeData;
    // A probability of 0.25 passes for draws up to 0.25, about one in four, and 1 passes for every
    // draw. The other gates must hold too: with a pause of 30 seconds, a request 25 seconds after
    // the last show fails.
    return probability >= _random.Range(LowestDraw, 1.0f) &&
           _customEvents.TotalStartGame() >= rules.MinGamesStartedSinceInstall &&
           _customEvents.NumDaysSinceInstallation() >= rules.MinDaysSinceInstall &&
           _customEvents.NumSessionsPlayedSinceInstallation() >= rules.MinAppLaunchesSinceInstall &&
           (!_interstitialLastShowTime ||
            (Clock::Monotonic() - *_interstitialLastShowTime).TotalSeconds() >= rules.MinSecondsBetweenInterstitials);
}

void InterstitialAd::OnAdOpening() {
    if (TakeOpening(*_wrapper)) AnnounceOpening();
}

void InterstitialAd::OnAdClosed(bool wasAdShown) {
    if (!TakeClose(*_wrapper)) return;  // a stand-in's for a rewarded ad, or late
    // The answer runs in here and may make the next request, so `AdClosed` goes out after that. It
    // is sent even if a tap had answered already.
    FinishRequest(wasAdShown);
    _mediator.Send(AdClosed{Type});
}

}  // namespace Tessora::Modules::Advertisement::Types
