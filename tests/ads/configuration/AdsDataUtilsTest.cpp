/*
 * Checks how the local configuration and the remote JSON are merged into the data for the
 * mediation. Tests put local values into Config and remote ones into Remote(), and Merged takes
 * them through reading, the choice of the mediation and the building of the result. The first test
 * covers which side wins, the other two how ad unit lists get their prices and ids.
 */
#include <gmock/gmock.h>

#include "ads/configuration/AdsDataUtils.h"
#include "base/Errors.h"
#include "base/json/Serialization.h"
#include "support/ServiceTest.h"

namespace {

using namespace TessoraCore::Ads;
using Types::AdsMediationType;

class AdsData : public PhoneServiceTest {
protected:
    // The type is settled before the data is built, since it decides which section of Config
    // applies. Only "AdsConfig" is overwritten; other remote keys keep what the test gave them.
    Types::MediationRuntimeData Merged(const std::string& adsConfig) {
        Remote().Values["AdsConfig"] = adsConfig;
        const auto remote = AdsDataUtils::ReadRemoteData(Remote());
        const AdsMediationType type = AdsDataUtils::AdsMediationType(Config, remote);
        return AdsDataUtils::CreateMediationData(Config, remote, type, false, Remote());
    }

    TessoraCore::Ads::Configurations::AdsConfiguration Config;
};

TEST_F(AdsData, RemoteValuesHoldOverLocalOnesWhenPresent) {
    Config.Max.AdUnitIds.Footer = "local";
    // A remote value that is present wins even when empty: "" clears the footer, while null or
    // unreadable JSON leaves "local". An unknown type, 9 or "Future", falls back to the default
    // Max, yet the ad units beside it still count. Under Admob the footer is empty, because the
    // local id belongs to Max.
    const struct {
        const char* Remote;
        const char* Mediation;
        const char* Footer;
    } cases[] = {
        {"", "Max", "local"},
        {"{broken", "Max", "local"},
        {R"({"MediationType": 0, "AdUnits": {"Footer": "remote"}})", "Max", "remote"},
        {R"({"MediationType": 9, "AdUnits": {"Footer": ""}})", "Max", ""},
        {R"({"MediationType": "Future", "AdUnits": {"Footer": "remote"}})", "Max", "remote"},
        {R"({"MediationType": null, "AdUnits": {"Footer": null}})", "Max", "local"},
        {R"({"MediationType": "Admob"})", "Admob", ""},
    };
    for (const auto& c : cases) {
        const auto data = Merged(c.Remote);
        EXPECT_EQ(data.mediationName, c.Mediation) << c.Remote;
        EXPECT_EQ(data.bannerAdUnit, c.Footer) << c.Remote;
    }
    // Without a remote type the local default decides, and None leaves no mediation to build data
    // for.
    Config.DefaultMediation = AdsMediationType::None;
    EXPECT_THROW(Merged(""), InvalidOperation);
}

TEST_F(AdsData, PostBiddingJsonHasItsMembersInOrderAndPricesPerImpression) {
    // Listed prices are divided by 1000: 500 becomes 0.5 and 2.5 becomes 0.0025. The remote 0
    // tries do not replace the local 2, but the remote 4 fills the unset figure, and figures set
    // nowhere come out as -1. A remote empty list does replace a local one, which drops the
    // rewarded entry.
    Config.PbMaxData = {.FooterNumTries = 2, .Mrec = {{500, "local"}}, .Rewarded = {{1, "dropped"}}};
    Remote().Values["ads_matrix_reloaded"] = R"({"FooterNumTries": 0, "MrecNumTries": 4, "Rewarded": [],
        "Footer": [{"Value": 2.5, "Vendor": "111", "Item": "222"}]})";
    EXPECT_EQ(ParseJson(SerializeJson(Merged(R"({"MediationType": 3})"))), ParseJson(R"({
        "mediationName": "PBMax", "mediationKey": "", "bannerAdUnit": "", "mrecAdUnit": "", "interstitialAdUnit": "",
        "rewardedAdUnit": "", "fastInterstitialAdUnit": "", "fastRewardedAdUnit": "", "bannerRefreshInSeconds": 0,
        "amazonAppId": null, "amazonBannerSlot": null, "amazonInterstitialSlot": null, "amazonRewardedSlot": null,
        "amazonMrecSlot": null, "amazonContentUrl": null,
        "waterfallAdUnits": {
            "bannerNumTries": 2, "bannerUpliftPerc": -1, "mrecNumTries": 4, "mrecUpliftPercentage": -1,
            "interstitialNumTries": -1, "interstitialUpliftPercentage": -1,
            "rewardedNumTries": -1, "rewardedUpliftPercentage": -1,
            "banner": [{"floorPrice": 0.0025, "adUnit": "ca-app-pub-111/222"}], "interstitial": [],
            "mrec": [{"floorPrice": 0.5, "adUnit": "local"}], "rewarded": [],
            "interstitialPerNetwork": [], "rewardedPerNetwork": []}})"));
}

TEST_F(AdsData, FloorWaterfallsKeepTheirPricesAndCompleteTheirIds) {
    // These prices stay undivided. "1" and "2" join into "ca-app-pub-1/2", an Item1 that already
    // has both parts ignores Item2, and Item2 without Item1 gives an empty id. The remote
    // network's name goes with the remote waterfall, while the local rewarded one stays with
    // "admob".
    Config.PbMaxFloorData = {.RewardedPerNetworkId = "local", .RewardedPerNetworkFloorPrices = {7}};
    Remote().Values["ads_sta_patomata"] = R"({
        "Footer": {"Values": [1, 2], "Item1": "1", "Item2": "2"},
        "Mrec": {"Values": [3], "Item1": "ca-app-pub-3/4", "Item2": "5"},
        "Interstitial": {"Values": [4], "Item2": "5"},
        "Network": "other", "InterstitialPerNetwork": {"Values": [6], "Item1": "whole"}})";
    const Json set = ToJson(Merged(R"({"MediationType": 4})").waterfallAdUnits);
    const Json expected = ParseJson(R"({
        "banner": [{"floorPrice": 1, "adUnit": "ca-app-pub-1/2"}, {"floorPrice": 2, "adUnit": "ca-app-pub-1/2"}],
        "mrec": [{"floorPrice": 3, "adUnit": "ca-app-pub-3/4"}],
        "interstitial": [{"floorPrice": 4, "adUnit": ""}],
        "interstitialPerNetwork": [{"network": "other", "waterfall": [{"floorPrice": 6, "adUnit": "whole"}]}],
        "rewardedPerNetwork": [{"network": "admob", "waterfall": [{"floorPrice": 7, "adUnit": "local"}]}]})");
    // Compares the listed members only; `at` throws if one of them is absent.
    for (const auto& member : expected.items()) EXPECT_EQ(set.at(member.key()), member.value());
}

}  // namespace
