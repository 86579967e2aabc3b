// The names under which ads are reported to the analytics services, and the units of their revenue.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Decimal.h"
#include "framework/contracts/ads/AdTypes.h"

namespace TessoraCore::Ads::AdsConstants {

/// Both are empty for `None`.
std::string_view AdPlatformMap(Types::AdsMediationType type);
std::string_view MediationAnalyticsName(Types::AdsMediationType type);

std::string_view TypeToString(Types::AdType type);

Decimal DollarsToMicroDollars(const Decimal& dollars);
Decimal MicroDollarsToDollars(std::int64_t microDollars);

/// A stored sum of revenue, in micro-dollars: never below 0, and short of a million dollars, which no player's ads
/// bring in over a lifetime.
constexpr bool IsSoundRevenue(std::int64_t microDollars) {
    return microDollars >= 0 && microDollars < 1'000'000'000'000;
}

/// The same range, for a sum kept in dollars.
inline bool IsSoundDollars(const Decimal& dollars) {
    return dollars >= Decimal() && dollars < Decimal(1'000'000);
}

}  // namespace TessoraCore::Ads::AdsConstants
