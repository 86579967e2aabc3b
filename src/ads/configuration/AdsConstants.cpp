/*
 * Looks up report names by an enumerator's number, and converts revenue between dollars and
 * micro-dollars.
 */
#include "ads/configuration/AdsConstants.h"

#include <array>
#include <cstddef>

namespace TessoraCore::Ads::AdsConstants {

namespace {

// Each in the order of its enumeration.
constexpr std::array PlatformNames = {"", "AdMob", "Max", "PBMax", "PBMaxFloor"};
// A new mediation type needs an entry at the same place in this table and the one above; an index
// past the end makes `at` throw `std::out_of_range`.
constexpr std::array AnalyticsNames = {"", "AdMob", "Applovin", "PBApplovin", "PBApplovinAdmob"};
constexpr std::array TypeNames = {"banner", "medium_rect", "interstitial", "rewarded_video"};

}  // namespace

std::string_view AdPlatformMap(Types::AdsMediationType type) {
    return PlatformNames.at(static_cast<std::size_t>(type));
}

std::string_view MediationAnalyticsName(Types::AdsMediationType type) {
    return AnalyticsNames.at(static_cast<std::size_t>(type));
}

std::string_view TypeToString(Types::AdType type) {
    return TypeNames.at(static_cast<std::size_t>(type));
}

Decimal DollarsToMicroDollars(const Decimal& dollars) {
    return dollars * Decimal(1'000'000);
}

Decimal MicroDollarsToDollars(std::int64_t microDollars) {
    // The 6 is the number of decimal places: 1'250'000 becomes 1.25.
    return Decimal(microDollars, 6);
}

}  // namespace TessoraCore::Ads::AdsConstants
