/*
 * Works out the ad settings by laying the remote record over the local configuration. This happens
 * field by field, with a rule for each kind: ids and lists win when present, numbers when
 * positive, the mediation type when it is not `None`. The record from `ReadRemoteData` is an
 * argument of the other functions, so it is read first and can serve them all. The waterfall
 * records are read separately, and only for the mediation type that uses them. Nothing is kept
 * here between calls.
 */
#include "ads/configuration/AdsDataUtils.h"

#include <string>
#include <vector>

#include "base/Errors.h"
#include "framework/contracts/remoteconfig/RemoteConfigExtensions.h"
#include "platform/Settings.h"

namespace TessoraCore::Ads::AdsDataUtils {

using namespace Configurations;
using namespace RemoteConfiguration;
using Types::Waterfall;
using Types::WaterfallAdUnitSet;
using MediationType = Types::AdsMediationType;

namespace {

// These prices are configured per thousand impressions (CPM), while the waterfall carries the
// price of one: 2.5 becomes 0.0025.
constexpr float ImpressionsPerPrice = 1000;

template <class Record>
Record Read(const IRemoteConfig& remoteConfig) {
    return Firebase::RemoteConfig::RemoteConfigExtensions::Deserialize<Record>(remoteConfig, Record::Key, "ADS");
}

// Turns a missing setup into an exception in one place, so callers can use the reference without a
// null check.
const MediationData& SetupOf(const AdsConfiguration& config, MediationType type) {
    const MediationData* setup = config.MediationDataFor(type);
    if (!setup) throw InvalidOperation("The ads configuration names no mediation.");
    return *setup;
}

// Present beats absent, whatever the content: a remote id that is set but empty replaces the local
// one, and `Ads::PostInit` then reports that format as not allowed.
AdUnitIdsSet Merge(const AdUnitData& remote, const AdUnitIdsSet& local) {
    return {.Footer = remote.Footer.value_or(local.Footer),
            .Mrec = remote.Mrec.value_or(local.Mrec),
            .Interstitial = remote.Interstitial.value_or(local.Interstitial),
            .FastInterstitial = remote.FastInterstitial.value_or(local.FastInterstitial),
            .Rewarded = remote.Rewarded.value_or(local.Rewarded),
            .FastRewarded = remote.FastRewarded.value_or(local.FastRewarded)};
}

// Zero and negative numbers count as not set: remote 0 with local 3 gives 3, remote 5 gives 5. A
// remote record therefore cannot bring a value down to 0.
template <class Number>
Number PositiveOr(Number remote, Number local) {
    return remote > 0 ? remote : local;
}

// The remote list replaces the local one as a whole and is never mixed with it. A list that is
// present but empty gives an empty waterfall.
Waterfall Merge(const PbMaxRemoteConfigData::Entries& remote, const std::vector<PbMaxData::WaterfallAdUnit>& local) {
    Waterfall units;
    if (remote) {
        for (const auto& entry : *remote) units.push_back({entry.Value / ImpressionsPerPrice, entry.AdUnitId()});
    } else {
        for (const auto& entry : local) units.push_back({entry.floorPriceCpm / ImpressionsPerPrice, entry.adUnit});
    }
    return units;
}

WaterfallAdUnitSet Merge(const PbMaxRemoteConfigData& remote, const PbMaxData& local) {
    return {
        .bannerNumTries = PositiveOr(remote.FooterNumTries, local.FooterNumTries),
        .bannerUpliftPerc = PositiveOr(remote.FooterUpliftPercentage, local.FooterUpliftPerc),
        .mrecNumTries = PositiveOr(remote.MrecNumTries, local.MrecNumTries),
        .mrecUpliftPercentage = PositiveOr(remote.MrecUpliftPercentage, local.MrecUpliftPercentage),
        .interstitialNumTries = PositiveOr(remote.InterstitialNumTries, local.InterstitialNumTries),
        .interstitialUpliftPercentage =
            PositiveOr(remote.InterstitialUpliftPercentage, local.InterstitialUpliftPercentage),
        .rewardedNumTries = PositiveOr(remote.RewardedNumTries, local.RewardedNumTries),
        .rewardedUpliftPercentage = PositiveOr(remote.RewardedUpliftPercentage, local.RewardedUpliftPercentage),
        .banner = Merge(remote.Footer, local.Footer),
        .interstitial = Merge(remote.Interstitial, local.Interstitial),
        .mrec = Merge(remote.Mrec, local.Mrec),
        .rewarded = Merge(remote.Rewarded, local.Rewarded),
    };
}

// One id serves all the prices: 5 and 3 give two entries with the same id, in the order of the
// list. Id and prices are taken from the same side, so a remote id is never paired with local
// prices.
Waterfall Merge(const PbMaxFloorRemoteConfigData::Entry& remote, const std::string& localId,
                const std::vector<float>& localPrices) {
    const std::string id = remote ? remote->AdUnitId() : localId;
    Waterfall units;
    for (const float price : remote ? remote->Values : localPrices) units.push_back({price, id});
    return units;
}

WaterfallAdUnitSet Merge(const PbMaxFloorRemoteConfigData& remote, const PbMaxFloorData& local) {
    // The network follows the entry: a remote entry brings the remote network, a missing one the
    // local network, so that it matches the id and prices beside it.
    const auto perNetwork = [&](const auto& entry, const std::string& localId, const std::vector<float>& localPrices) {
        return Types::WaterfallPerNetwork{entry ? remote.Network : local.Network, Merge(entry, localId, localPrices)};
    };
    return {
        .banner = Merge(remote.Footer, local.FooterWaterfallId, local.FooterFloorPrices),
        .interstitial = Merge(remote.Interstitial, local.InterstitialWaterfallId, local.InterstitialFloorPrices),
        .mrec = Merge(remote.Mrec, local.MrecWaterfallId, local.MrecFloorPrices),
        .rewarded = Merge(remote.Rewarded, local.RewardedWaterfallId, local.RewardedFloorPrices),
        .interstitialPerNetwork = {perNetwork(remote.InterstitialPerNetwork, local.InterstitialPerNetworkId,
                                              local.InterstitialPerNetworkFloorPrices)},
        .rewardedPerNetwork = {perNetwork(remote.RewardedPerNetwork, local.RewardedPerNetworkId,
                                          local.RewardedPerNetworkFloorPrices)},
    };
}

// Reuses the merge of the ad unit ids, so a slot absent from the remote record falls back to the
// local one. The app id comes from the local configuration only.
void AddAmazon(Types::MediationRuntimeData& data, const AmazonData& local, const AdUnitData& remoteSlots) {
    const AdUnitIdsSet slots = Merge(remoteSlots, local.AdUnitIds);
    data.amazonAppId = local.AppId;
    data.amazonBannerSlot = slots.Footer;
    data.amazonInterstitialSlot = slots.Interstitial;
    data.amazonRewardedSlot = slots.Rewarded;
    data.amazonMrecSlot = slots.Mrec;
}

}  // namespace

AdsRemoteConfigData ReadRemoteData(const IRemoteConfig& remoteConfig) {
    return Read<AdsRemoteConfigData>(remoteConfig);
}

MediationType AdsMediationType(const AdsConfiguration& config, const AdsRemoteConfigData& remote) {
    // The result can still be `None`, if the local default is.
    return remote.MediationType.Value == MediationType::None ? config.DefaultMediation : remote.MediationType.Value;
}

Types::AdsRuntimeData CreateModuleData(const AdsConfiguration& config, const AdsRemoteConfigData& remote) {
    // The pacing is taken over from the remote record. The two switches are then set one by one,
    // the footer's from the local configuration and the interstitial's from the remote one.
    Types::AdsRuntimeData data(remote);
    data.ShowFooterOnInitialize = config.ShowFooterOnInitialize;
    data.EnableInterstitialAsRewarded = remote.EnableIntertitialAsRewarded;
    return data;
}

AdUnitIdsSet AdUnitIds(const AdsConfiguration& config, const AdsRemoteConfigData& remote, MediationType type) {
    return Merge(remote.AdUnits, SetupOf(config, type).AdUnitIds);
}

Types::MediationRuntimeData CreateMediationData(const AdsConfiguration& config, const AdsRemoteConfigData& remote,
                                                MediationType type, bool shouldStartAmazon,
                                                const IRemoteConfig& remoteConfig) {
    const MediationData& setup = SetupOf(config, type);
    const AdUnitIdsSet units = AdUnitIds(config, remote, type);
    Types::MediationRuntimeData data{
        .mediationName = EnumName(type),
        .mediationKey = Platform::Setting("ads.mediation_key", setup.MediationKey),
        .bannerAdUnit = units.Footer,
        .mrecAdUnit = units.Mrec,
        .interstitialAdUnit = units.Interstitial,
        .rewardedAdUnit = units.Rewarded,
        .fastInterstitialAdUnit = units.FastInterstitial,
        .fastRewardedAdUnit = units.FastRewarded,
        .bannerRefreshInSeconds = setup.FooterRefreshTimeInSeconds,
    };
    // If Amazon is not to start, its fields keep their initial values.
    if (shouldStartAmazon) {
        AddAmazon(data, setup.Amazon, remote.AmazonAdUnits);
        data.amazonContentUrl = config.AmazonContentUrl;
    }
    // Only these two types fill the waterfall here; for the others it stays as initialised, and no
    // further remote record is read.
    if (type == MediationType::PBMax) {
        data.waterfallAdUnits = Merge(Read<PbMaxRemoteConfigData>(remoteConfig), config.PbMaxData);
    } else if (type == MediationType::PBMaxFloor) {
        data.waterfallAdUnits = Merge(Read<PbMaxFloorRemoteConfigData>(remoteConfig), config.PbMaxFloorData);
    }
    return data;
}

}  // namespace TessoraCore::Ads::AdsDataUtils
