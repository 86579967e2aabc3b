// The keys, ad units and waterfalls of one mediation setup.
#pragma once

#include <string>
#include <vector>

#include "base/Describe.h"

namespace TessoraCore::Ads::Configurations {

// Used twice in each `MediationData`: once for the mediation's own units and once, inside
// `Amazon`, for Amazon's. A field added here therefore appears in both places.
struct AdUnitIdsSet {
    std::string Footer;
    std::string Mrec;
    std::string Interstitial;
    std::string FastInterstitial;
    std::string Rewarded;
    std::string FastRewarded;
};
BOOST_DESCRIBE_STRUCT(AdUnitIdsSet, (), (Footer, Mrec, Interstitial, FastInterstitial, Rewarded, FastRewarded))

struct AmazonData {
    std::string AppId;
    bool IsTestModeEnabled = false;
    AdUnitIdsSet AdUnitIds;
};
BOOST_DESCRIBE_STRUCT(AmazonData, (), (AppId, IsTestModeEnabled, AdUnitIds))

struct MediationData {
    std::string MediationKey;
    std::string TestModePrefsKey;  ///< Where the test-mode switch is stored.
    float FooterRefreshTimeInSeconds = 0;
    AdUnitIdsSet AdUnitIds;
    AmazonData Amazon;

    // Makes an outline show a key that is set as the mask, while an empty key still reads as
    // empty. The member is named by a string, so renaming `MediationKey` means changing this text
    // too.
    static constexpr FieldNote FieldNotes[] = {{.Member = "MediationKey", .IsSecret = true}};
};
BOOST_DESCRIBE_STRUCT(MediationData, (),
                      (MediationKey, TestModePrefsKey, FooterRefreshTimeInSeconds, AdUnitIds, Amazon))

struct PbMaxData {
    struct WaterfallAdUnit {
        // A floor of 2.5 is thus 0.0025 for a single impression.
        float floorPriceCpm = 0;  ///< For a thousand impressions.
        std::string adUnit;

        // Stands inside the struct because the type is nested; the struct form of the macro
        // belongs at namespace scope.
        BOOST_DESCRIBE_CLASS(WaterfallAdUnit, (), (floorPriceCpm, adUnit), (), ())
    };

    // The counts and uplifts start at -1, so an untouched value can be told from an explicit 0.
    int FooterNumTries = -1;
    float FooterUpliftPerc = -1;
    int MrecNumTries = -1;
    float MrecUpliftPercentage = -1;
    int InterstitialNumTries = -1;
    float InterstitialUpliftPercentage = -1;
    int RewardedNumTries = -1;
    float RewardedUpliftPercentage = -1;
    // Each entry pairs a price with its own ad unit, and the vector keeps the entries in their
    // given order.
    std::vector<WaterfallAdUnit> Footer;
    std::vector<WaterfallAdUnit> Mrec;
    std::vector<WaterfallAdUnit> Interstitial;
    std::vector<WaterfallAdUnit> Rewarded;
};
BOOST_DESCRIBE_STRUCT(PbMaxData, (),
                      (FooterNumTries, FooterUpliftPerc, MrecNumTries, MrecUpliftPercentage, InterstitialNumTries,
                       InterstitialUpliftPercentage, RewardedNumTries, RewardedUpliftPercentage, Footer, Mrec,
                       Interstitial, Rewarded))

struct PbMaxFloorData {
    // Unlike `PbMaxData`, the prices here are bare numbers: one id stands beside a whole list of
    // prices, not one ad unit beside each price.
    std::string FooterWaterfallId;
    std::vector<float> FooterFloorPrices;
    std::string MrecWaterfallId;
    std::vector<float> MrecFloorPrices;
    std::string InterstitialWaterfallId;
    std::vector<float> InterstitialFloorPrices;
    std::string RewardedWaterfallId;
    std::vector<float> RewardedFloorPrices;
    // The only text here that does not start empty, so an empty value has to be set explicitly.
    std::string Network = "admob";
    std::string InterstitialPerNetworkId;
    std::vector<float> InterstitialPerNetworkFloorPrices;
    std::string RewardedPerNetworkId;
    std::vector<float> RewardedPerNetworkFloorPrices;
};
BOOST_DESCRIBE_STRUCT(PbMaxFloorData, (),
                      (FooterWaterfallId, FooterFloorPrices, MrecWaterfallId, MrecFloorPrices, InterstitialWaterfallId,
                       InterstitialFloorPrices, RewardedWaterfallId, RewardedFloorPrices, Network,
                       InterstitialPerNetworkId, InterstitialPerNetworkFloorPrices, RewardedPerNetworkId,
                       RewardedPerNetworkFloorPrices))

}  // namespace TessoraCore::Ads::Configurations
