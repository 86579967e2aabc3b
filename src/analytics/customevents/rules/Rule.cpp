/*
 * Reads the metric that a rule names and holds it against the rule's bounds, singly or for a whole
 * list.
 */
#include "analytics/customevents/rules/Rule.h"

#include <algorithm>

namespace Tessora::CustomEvents {
namespace {

float ValueOf(Metric metric, const ICustomEventLib& metrics) {
    switch (metric) {
        case Metric::LaunchDays: return static_cast<float>(metrics.TotalDailySessions());
        case Metric::MinutesPlayed: return static_cast<float>(metrics.TotalMinutesPlayed());
        case Metric::Launches: return static_cast<float>(metrics.NumSessionsPlayedSinceInstallation());
        case Metric::EndGameScreen: return static_cast<float>(metrics.TotalEndGame());
        case Metric::InterstitialRatio: return metrics.InterstitialRatio();
        case Metric::AllAdsRatio: return metrics.AllAdsRatio();
        case Metric::DaysAfterInstall: return static_cast<float>(metrics.NumDaysSinceInstallation());
        // Scaled as a double before it is narrowed: 2500000 micros become 2.5.
        case Metric::AdRevenue:
            return static_cast<float>(static_cast<double>(metrics.CumulativeLtv()) * Rule::FromMicros);
    }
    return -1;
}

}  // namespace

bool Rule::Check(const ICustomEventLib& metrics) const {
    const float value = ValueOf(Metric, metrics);
    // Without an upper bound even a negative minimum is compared, so the default of -1 lets 0
    // pass.
    if (MaxValue <= 0) return value >= MinValue;
    // With bounds 2 and 5, the values 2 and 4.9 pass and 5 does not.
    return value < MaxValue && (MinValue <= 0 || value >= MinValue);
}

bool ListOfRule::Check(const ICustomEventLib& metrics) const {
    // An empty list passes.
    return std::ranges::all_of(*this, [&metrics](const Rule& test) { return test.Check(metrics); });
}

}  // namespace Tessora::CustomEvents
