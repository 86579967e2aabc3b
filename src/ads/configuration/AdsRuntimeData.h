// The pacing and the switches that are in force for this run.
#pragma once

#include "ads/configuration/InterstitialPacing.h"

namespace TessoraCore::Ads::Types {

struct AdsRuntimeData : InterstitialPacing {
    static constexpr float DefaultInterstitialProbability = 0.8f;

    AdsRuntimeData() {
        NewGameInterstitialProbability = DefaultInterstitialProbability;
        EndGameBeforeResultsInterstitialProbability = DefaultInterstitialProbability;
    }
    explicit AdsRuntimeData(const InterstitialPacing& pacing) : InterstitialPacing(pacing) {}

    bool ShowFooterOnInitialize = false;
    bool EnableInterstitialAsRewarded = false;
};

}  // namespace TessoraCore::Ads::Types
