// The remote values that override the ads' local configuration. A text or list that is absent overrides nothing; an
// empty one does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/configuration/InterstitialPacing.h"
#include "base/Describe.h"
#include "base/json/JsonFwd.h"
#include "framework/contracts/ads/AdTypes.h"
#include "framework/contracts/remoteconfig/ARemoteConfigData.h"

namespace TessoraCore::Ads::RemoteConfiguration {

using Firebase::RemoteConfig::ARemoteConfigData;

// Used both to build an id and to recognize one that is already whole, so the two stay in step.
inline constexpr std::string_view CommonAdIdPrefix = "ca-app-pub-";

/// A setup that this version does not know reads as `None`, and does not spoil the rest of the record.
struct RemoteMediationType {
    // Writes the name even when the value was read from a number, so a record that is stored again
    // holds the name.
    Json ToStored() const;
    static RemoteMediationType FromStored(const Json& stored);

    // Also what `FromStored` leaves in place when neither a name nor a number matches.
    Types::AdsMediationType Value = Types::AdsMediationType::None;
};

// Each format is overridden by itself: an unset optional leaves the local unit alone, while an
// empty text replaces it. The record below holds two of these, which do not affect each other.
struct AdUnitData {
    std::optional<std::string> Footer;
    std::optional<std::string> Mrec;
    std::optional<std::string> Interstitial;
    std::optional<std::string> FastInterstitial;
    std::optional<std::string> Rewarded;
    std::optional<std::string> FastRewarded;
};
BOOST_DESCRIBE_STRUCT(AdUnitData, (), (Footer, Mrec, Interstitial, FastInterstitial, Rewarded, FastRewarded))

struct AdsRemoteConfigData : ARemoteConfigData, InterstitialPacing {
    static constexpr std::string_view Key = "AdsConfig";

    RemoteMediationType MediationType;
    bool EnableIntertitialAsRewarded = false;  ///< As the server spells it.
    AdUnitData AdUnits;
    AdUnitData AmazonAdUnits;
};
// The bases are named so that their described members are read and written with this record's own.
BOOST_DESCRIBE_STRUCT(AdsRemoteConfigData, (ARemoteConfigData, InterstitialPacing),
                      (MediationType, EnableIntertitialAsRewarded, AdUnits, AmazonAdUnits))

struct PbMaxWaterfallData {
    // Joins `Vendor` and `Item` under the common prefix without looking at them: "12" and "34"
    // give "ca-app-pub-12/34". A whole id in `Vendor` would get the prefix twice; only the floor
    // record below accepts one.
    std::string AdUnitId() const;

    float Value = 0;  ///< For a thousand impressions.
    std::string Vendor;
    std::string Item;
};
BOOST_DESCRIBE_STRUCT(PbMaxWaterfallData, (), (Value, Vendor, Item))

/// A number counts only when it is greater than 0.
struct PbMaxRemoteConfigData : ARemoteConfigData {
    static constexpr std::string_view Key = "ads_matrix_reloaded";
    using Entries = std::optional<std::vector<PbMaxWaterfallData>>;

    // The default 0 doubles as "not sent", so the server cannot use 0 to override a local number.
    // The same goes for the seven numbers that follow.
    int FooterNumTries = 0;
    float FooterUpliftPercentage = 0;
    int MrecNumTries = 0;
    float MrecUpliftPercentage = 0;
    int InterstitialNumTries = 0;
    float InterstitialUpliftPercentage = 0;
    int RewardedNumTries = 0;
    float RewardedUpliftPercentage = 0;
    // An unset list and an empty one differ: the first keeps the local waterfall, the second
    // replaces it with nothing.
    Entries Footer;
    Entries Mrec;
    Entries Interstitial;
    Entries Rewarded;
};
BOOST_DESCRIBE_STRUCT(PbMaxRemoteConfigData, (ARemoteConfigData),
                      (FooterNumTries, FooterUpliftPercentage, MrecNumTries, MrecUpliftPercentage, InterstitialNumTries,
                       InterstitialUpliftPercentage, RewardedNumTries, RewardedUpliftPercentage, Footer, Mrec,
                       Interstitial, Rewarded))

struct PbMaxFloorWaterfallData {
    // `Item1` may be a whole id by itself; otherwise it is the publisher part and `Item2` the unit
    // part.
    std::string AdUnitId() const;

    // Many values share the one ad unit of this record, whereas `PbMaxWaterfallData` pairs each
    // unit with a single value.
    std::vector<float> Values;
    std::string Item1;
    std::string Item2;
};
BOOST_DESCRIBE_STRUCT(PbMaxFloorWaterfallData, (), (Values, Item1, Item2))

struct PbMaxFloorRemoteConfigData : ARemoteConfigData {
    static constexpr std::string_view Key = "ads_sta_patomata";
    using Entry = std::optional<PbMaxFloorWaterfallData>;

    Entry Footer;
    Entry Mrec;
    Entry Interstitial;
    Entry Rewarded;
    // Not optional, unlike the entries around it, so an absent name and an empty one look the same
    // here.
    std::string Network;
    Entry InterstitialPerNetwork;
    Entry RewardedPerNetwork;
};
BOOST_DESCRIBE_STRUCT(PbMaxFloorRemoteConfigData, (ARemoteConfigData),
                      (Footer, Mrec, Interstitial, Rewarded, Network, InterstitialPerNetwork, RewardedPerNetwork))

}  // namespace TessoraCore::Ads::RemoteConfiguration
