/*
 * Checks how bans and an ad unit's own wish to be shown combine. The ban manager holds bans per ad
 * type, and a unit built on it is visible only while it is wanted and its type has no ban.
 */
#include <gtest/gtest.h>

#include "ads/visibility/AVisibilityControl.h"
#include "ads/visibility/AdVisibilityBanManager.h"
#include "framework/contracts/ads/VisibilityBanExtensions.h"

namespace {

using namespace TessoraCore::Ads::Visibility;
using Tessora::Modules::Advertisement::Visibility::AVisibilityControl;
using TessoraCore::Ads::Types::AdType;

class Unit final : public AVisibilityControl {
public:
    using AVisibilityControl::AVisibilityControl;

    void Request(bool isVisible) {
        // The wish is stored even when a ban keeps the unit hidden, so that it can be honoured
        // once the ban goes.
        _unitWantsToBeShown = isVisible;
        SetVisibility(isVisible && IsAdUnitAllowedToBeShown());
    }

    // Returns whether the visibility changed, so setting the same state twice gives false the
    // second time.
    bool SetVisibility(bool isVisible) override { return std::exchange(_currentlyVisible, isVisible) != isVisible; }
};

TEST(VisibilityBans, ABanIsLiftedOnlyByItself) {
    AdVisibilityBanManager bans;
    const AdVisibilityBan first("Finish Round");
    // The same text on purpose: a ban is matched by identity, so this one cannot lift the first.
    const AdVisibilityBan second("Finish Round");

    EXPECT_TRUE(bans.AddBan(AdType::Footer, first));
    EXPECT_FALSE(bans.AddBan(AdType::Footer, first));
    EXPECT_FALSE(bans.RemoveBan(AdType::Footer, second));
    EXPECT_FALSE(bans.CanBeShown(AdType::Footer));
    EXPECT_TRUE(bans.CanBeShown(AdType::Mrec));
    EXPECT_TRUE(bans.RemoveBan(AdType::Footer, first));
    EXPECT_TRUE(bans.CanBeShown(AdType::Footer));
}

TEST(VisibilityBans, AUnitComesBackAfterTheLastBanOnlyIfItIsStillWanted) {
    AdVisibilityBanManager bans;
    Unit footer(bans, AdType::Footer);
    Unit mrec(bans, AdType::Mrec);
    footer.Request(true);
    mrec.Request(true);
    std::vector<bool> visibleAfterRemoval;
    bans.OnVisibilityBanRemoved().Add(
        [&](AdType, const AdVisibilityBan&) { visibleAfterRemoval.push_back(footer.CurrentlyVisible()); });

    AddSettingsBan(bans);
    BanFooterAndMrec(bans, FullscreenAdVisibilityBan);
    EXPECT_FALSE(mrec.CurrentlyVisible());
    bans.RemoveAllBans(AdType::Footer);
    // The footer carried two bans and each removal raises the event. It is still hidden after the
    // first and back after the second.
    EXPECT_EQ(visibleAfterRemoval, (std::vector{false, true}));

    mrec.Request(false);
    bans.RemoveAllBans(AdType::Mrec);
    EXPECT_FALSE(mrec.CurrentlyVisible());
}

}  // namespace
