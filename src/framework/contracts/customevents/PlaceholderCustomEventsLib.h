// The player's activity in an app that does not count it.
#pragma once

#include "framework/contracts/customevents/ICustomEventLib.h"

namespace TessoraCore::CustomEventsLib {

// Reports zero for every figure and an empty data id, which tells callers that no record is
// stored. Nothing is counted between calls, so a condition that needs at least one session is
// never met, and a caller dividing by a figure must allow for zero.
class PlaceholderCustomEventsLib : public ICustomEventLib {
public:
    int NumDaysSinceInstallation() const override { return 0; }
    std::int64_t TotalDailySessions() const override { return 0; }
    std::int64_t TotalMinutesPlayed() const override { return 0; }
    std::int64_t NumSessionsPlayedSinceInstallation() const override { return 0; }
    std::int64_t TotalStartGame() const override { return 0; }
    std::int64_t TotalEndGame() const override { return 0; }
    float InterstitialRatio() const override { return 0; }
    float AllAdsRatio() const override { return 0; }
    std::int64_t CumulativeLtv() const override { return 0; }
    std::string DataId() const override { return {}; }
};

}  // namespace TessoraCore::CustomEventsLib
