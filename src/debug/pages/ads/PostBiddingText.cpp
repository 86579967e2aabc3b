#include "debug/pages/ads/PostBiddingText.h"

#include <span>
#include <vector>

#include "base/text/Format.h"

namespace Tessora::Modules::Advertisement {
namespace {

using namespace TessoraCore::Ads::Types;

struct FormatWaterfalls {
    std::span<const WaterfallAdUnit> Units;
    std::span<const WaterfallPerNetwork> PerNetwork;
};

FormatWaterfalls Select(const WaterfallAdUnitSet& all, AdType format) {
    switch (format) {
        case AdType::Footer: return {all.banner, {}};
        case AdType::Mrec: return {all.mrec, {}};
        case AdType::Interstitial: return {all.interstitial, all.interstitialPerNetwork};
        case AdType::Rewarded: break;
    }
    return {all.rewarded, all.rewardedPerNetwork};
}

/// Each floor has a unit of its own, and a price for one impression.
std::string UnitLines(std::span<const WaterfallAdUnit> units) {
    constexpr float impressionsPerCpm = 1000;
    std::string lines;
    int number = 0;
    for (const WaterfallAdUnit& unit : units) {
        lines += Format("Ad Unit ({0}):\n--ID: {1}\n--Floor price: {2}\n", ++number, unit.adUnit,
                        unit.floorPrice * impressionsPerCpm);
    }
    return lines;
}

/// All floors share the first unit.
std::string FloorLines(std::span<const WaterfallAdUnit> units) {
    std::vector<float> prices;
    for (const WaterfallAdUnit& unit : units) prices.push_back(unit.floorPrice);
    return Format("Ad Unit ID: {0}\nFloor prices: {1}\n", units.front().adUnit, Join(", ", prices));
}

std::string NetworkLines(std::span<const WaterfallPerNetwork> networks) {
    if (networks.empty()) return "No per-network waterfall ad units found.\n";
    std::string lines = "\nPer-Network Waterfalls:\n";
    for (const auto& [network, waterfall] : networks) {
        if (!waterfall.empty()) lines += Format("Network: {0}\n", network) + FloorLines(waterfall);
    }
    return lines;
}

}  // namespace

std::string PostBiddingText(AdsMediationType mediation, const WaterfallAdUnitSet& waterfalls, AdType format) {
    using enum AdsMediationType;
    if (mediation != PBMax && mediation != PBMaxFloor) return "Not a post-bidding mediation";

    const auto [units, perNetwork] = Select(waterfalls, format);
    if (units.empty()) return "No waterfall ad units found.\n";
    return mediation == PBMax ? UnitLines(units) : FloorLines(units) + NetworkLines(perNetwork);
}

}  // namespace Tessora::Modules::Advertisement
