// The tests that custom-event rules are made of.
#pragma once

#include <vector>

#include "base/Describe.h"
#include "framework/contracts/customevents/ICustomEventLib.h"

namespace Tessora::CustomEvents {

using TessoraCore::CustomEventsLib::ICustomEventLib;

enum class Metric {
    LaunchDays,
    MinutesPlayed,
    Launches,
    EndGameScreen,
    InterstitialRatio,
    AllAdsRatio,
    DaysAfterInstall,
    AdRevenue  ///< In dollars.
};
BOOST_DESCRIBE_ENUM(Metric, LaunchDays, MinutesPlayed, Launches, EndGameScreen, InterstitialRatio, AllAdsRatio,
                    DaysAfterInstall, AdRevenue)

/// Tests one metric against its bounds. An unknown metric reads as -1.
struct Rule {
    static constexpr double FromMicros = 1e-6;

    bool Check(const ICustomEventLib& metrics) const;

    CustomEvents::Metric Metric = CustomEvents::Metric::LaunchDays;
    /// Inclusive. Beside an upper bound it counts only when it is above zero.
    float MinValue = -1;
    /// Exclusive. It counts only when it is above zero.
    float MaxValue = -1;
};
BOOST_DESCRIBE_STRUCT(Rule, (), (Metric, MinValue, MaxValue))

struct ListOfRule : std::vector<Rule> {
    using vector::vector;

    /// Whether all of the tests pass.
    bool Check(const ICustomEventLib& metrics) const;
};

}  // namespace Tessora::CustomEvents
