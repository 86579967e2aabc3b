// The rules that say how often an interstitial may be shown.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Describe.h"
#include "framework/contracts/ads/AdTypes.h"

namespace TessoraCore::Ads {

using EventCounts = std::map<std::string, int>;

// Plain values that the two lookups only read. By default each show event has probability 0, so a
// chance has to come from configuration or from a derived type, as `AdsRuntimeData` does for two
// of them.
struct InterstitialPacing {
    float GetInterstitialProbability(Types::InterstitialShowEvent showEvent) const;
    std::optional<float> GetInterstitialProbability(const std::string& eventName) const;

    int MinDaysSinceInstall = 0;
    int MinGamesStartedSinceInstall = 0;
    int MinAppLaunchesSinceInstall = 0;
    // The one minimum that is not 0 by default: 10 seconds apply even when nothing is configured.
    float MinSecondsBetweenInterstitials = 10;
    float NewGameInterstitialProbability = 0;
    float EndGameBeforeResultsInterstitialProbability = 0;
    float EndGameAfterResultsInterstitialProbability = 0;
    float EndRoundBeforeResultsInterstitialProbability = 0;
    float EndRoundAfterResultsInterstitialProbability = 0;
    float CloseMenuInterstitialProbability = 0;
    float BackToMainMenuInterstitialProbability = 0;
    float BackFromBackgroundInterstitialProbability = 0;
    /// For each custom event, the N of an interstitial on every N-th occurrence.
    EventCounts InterstitialEvents;
    // Chances by custom event name, apart from `InterstitialEvents`, which goes by the number of
    // occurrences.
    std::map<std::string, float> InterstitialProbabilities;
};
// Reflection sees only what is listed here: a field added to the struct but not to this list still
// compiles, yet code that walks the description passes over it. The empty parentheses stand for no
// base classes.
BOOST_DESCRIBE_STRUCT(InterstitialPacing, (),
                      (MinDaysSinceInstall, MinGamesStartedSinceInstall, MinAppLaunchesSinceInstall,
                       MinSecondsBetweenInterstitials, NewGameInterstitialProbability,
                       EndGameBeforeResultsInterstitialProbability, EndGameAfterResultsInterstitialProbability,
                       EndRoundBeforeResultsInterstitialProbability, EndRoundAfterResultsInterstitialProbability,
                       CloseMenuInterstitialProbability, BackToMainMenuInterstitialProbability,
                       BackFromBackgroundInterstitialProbability, InterstitialEvents, InterstitialProbabilities))

}  // namespace TessoraCore::Ads
