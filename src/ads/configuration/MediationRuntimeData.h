// What the ads plug-in is initialized with. It travels as JSON, under these names and in this order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Describe.h"

namespace TessoraCore::Ads::Types {

// One step of a waterfall: an ad unit together with the floor price asked of it.
struct WaterfallAdUnit {
    float floorPrice = 0;
    std::string adUnit;
};
// Reflection sees just the members listed here, so a new member has to be added to the list as
// well, and renaming one changes its JSON key.
BOOST_DESCRIBE_STRUCT(WaterfallAdUnit, (), (floorPrice, adUnit))

using Waterfall = std::vector<WaterfallAdUnit>;

// These are held in a vector, not a map: they keep their order, and the type itself does not stop
// two entries from naming the same network.
struct WaterfallPerNetwork {
    std::string network;
    Waterfall waterfall;
};
BOOST_DESCRIBE_STRUCT(WaterfallPerNetwork, (), (network, waterfall))

struct WaterfallAdUnitSet {
    int bannerNumTries = 0;
    // The spelling is shorter than that of the three percentages below. It is the JSON key, so
    // making them alike would change the format.
    float bannerUpliftPerc = 0;
    int mrecNumTries = 0;
    float mrecUpliftPercentage = 0;
    int interstitialNumTries = 0;
    float interstitialUpliftPercentage = 0;
    int rewardedNumTries = 0;
    float rewardedUpliftPercentage = 0;
    // The lists run banner, interstitial, mrec, rewarded, while the numbers above put mrec second.
    // The description below repeats both orders.
    Waterfall banner;
    Waterfall interstitial;
    Waterfall mrec;
    Waterfall rewarded;
    std::vector<WaterfallPerNetwork> interstitialPerNetwork;
    std::vector<WaterfallPerNetwork> rewardedPerNetwork;
};
BOOST_DESCRIBE_STRUCT(WaterfallAdUnitSet, (),
                      (bannerNumTries, bannerUpliftPerc, mrecNumTries, mrecUpliftPercentage, interstitialNumTries,
                       interstitialUpliftPercentage, rewardedNumTries, rewardedUpliftPercentage, banner, interstitial,
                       mrec, rewarded, interstitialPerNetwork, rewardedPerNetwork))

struct MediationRuntimeData {
    std::string mediationName;
    std::string mediationKey;
    std::string bannerAdUnit;
    std::string mrecAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;
    std::string fastInterstitialAdUnit;
    std::string fastRewardedAdUnit;
    float bannerRefreshInSeconds = 0;
    // These six are set only when that network is to start.
    std::optional<std::string> amazonAppId;
    std::optional<std::string> amazonBannerSlot;
    std::optional<std::string> amazonInterstitialSlot;
    std::optional<std::string> amazonRewardedSlot;
    std::optional<std::string> amazonMrecSlot;
    std::optional<std::string> amazonContentUrl;
    /// Only for the post-bidding setups.
    std::optional<WaterfallAdUnitSet> waterfallAdUnits;

    // The note finds its member by text, so a rename of `mediationKey` has to be made in this
    // string too.
    static constexpr FieldNote FieldNotes[] = {{.Member = "mediationKey", .IsSecret = true}};
};
// An optional member is listed like the others, and its place here is its place in the JSON.
BOOST_DESCRIBE_STRUCT(MediationRuntimeData, (),
                      (mediationName, mediationKey, bannerAdUnit, mrecAdUnit, interstitialAdUnit, rewardedAdUnit,
                       fastInterstitialAdUnit, fastRewardedAdUnit, bannerRefreshInSeconds, amazonAppId,
                       amazonBannerSlot, amazonInterstitialSlot, amazonRewardedSlot, amazonMrecSlot, amazonContentUrl,
                       waterfallAdUnits))

}  // namespace TessoraCore::Ads::Types
