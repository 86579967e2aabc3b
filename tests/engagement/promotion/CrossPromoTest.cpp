/*
 * Checks how the list of promoted apps is built from local entries and a remote JSON value, and
 * what the promotion analytics report on each platform. Start() stores the remote value,
 * configures five local entries and creates the CrossPromo; OrderOf() then reads its list as a
 * string of ids. The analytics test calls the static report methods directly and compares the
 * recorded lines and store events.
 */
#include "engagement/promotion/CrossPromo.h"
#include "engagement/promotion/analytics/Analytics.h"
#include "framework/contracts/attribution/CrossPromoMessages.h"
#include "support/AnalyticsText.h"
#include "support/ServiceTest.h"

using Tessora::Modules::CrossPromotion::CrossPromo;
using Tessora::Modules::CrossPromotion::Analytics::Analytics;
using Tessora::Modules::CrossPromotion::Analytics::CrossPromoMediaTypes;
using TessoraCore::Analytics::AnalyticsEvent;
using namespace TessoraCore::AppsFlyer;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class CrossPromoTest : public PhoneServiceTest {
protected:
    CrossPromoTest() { Profile.InstalledApps = {"B"}; }

    CrossPromo& Start(const std::string& remoteValue) {
        Remote().Values["cp_sorting_provider"] = remoteValue;
        // The running app's own identifier is among the entries, so the tests can show that it is
        // not promoted.
        Configure<TessoraCore::CrossPromo::CrossPromoConfiguration>().Entries = {
            {.Id = "A"}, {.Id = "B"}, {.Id = Application::Facts().Identifier}, {.Id = "C"}, {.Id = "D"}};
        return Create<CrossPromo>(Remote(), Configurations(), Bus());
    }

    static std::string OrderOf(const CrossPromo& promo) {
        std::string order;
        for (const auto& entry : promo.Entries()) order += entry.Id;
        return order;
    }
};

TEST_F(CrossPromoTest, TheRemoteValueOfTheLaunchChoosesAndOrdersAndInstalledAppsGoLast) {
    // The value asks for D, B, C; B is installed and moves to the end, which gives DCB. X is
    // warned about because no local entry has it, and A because its value is false.
    CrossPromo& promo = Start(R"({"D": true, "B": true, "A": false, "C": true, "X": true})");
    EXPECT_EQ(OrderOf(promo), "DCB");
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("id X from remote"), HasSubstr("id A from local"),
                                                       HasSubstr("id com.example.euchre from local")));
    std::string turns = promo.NextEntry()->Id;

    // The value fetched during the run does not replace the list: the turns go on from D with C
    // and B and wrap round to D. The end of the fetch does bring three more warnings.
    Remote().Values["cp_sorting_provider"] = R"({"A": true})";
    Remote().EndFetch();
    EXPECT_EQ(Logged(LogLevel::Warning).size(), 6);
    for (int turn = 0; turn < 3; ++turn) turns += promo.NextEntry()->Id;
    EXPECT_EQ(turns, "DCBD");
}

TEST_F(CrossPromoTest, AnUnusableRemoteValueKeepsTheLocalOrderButAllFalseHidesEverything) {
    // One member that is not a boolean spoils the whole value, so the last text does not even
    // bring D to the front.
    for (const char* value : {"", "{}", "[1]", R"({"D": true, "A": 1})"}) {
        Restart();
        EXPECT_EQ(OrderOf(Start(value)), "ACDB") << value;
    }
    Restart();
    // Unlike an unusable value, a readable one that enables nothing leaves no entry to return.
    EXPECT_FALSE(Start(R"({"A": false})").NextEntry());
}

TEST_F(CrossPromoTest, ReportsNameTheAppAsThePlatformsStoreDoes) {
    auto& events = Record<AnalyticsEvent>();
    const auto& storeOpenings = Record<CrossPromoStoreEvent>();
    Analytics::CrossPromotionResourceImpression("A", "", CrossPromoMediaTypes::MiniStorePainelIcons);
    Analytics::CrossPromotionResourceClick("A", "1", "m", false);
    // Without an app id this click is not reported, and it opens no store although its last
    // argument is true.
    Analytics::CrossPromotionResourceClick("", "1", "m", true);
    EXPECT_THAT(TakeLines(events), ElementsAre("Firebase tk_cp_impression appID=A media=Unknown compaign=Unknown",
                                               "Firebase tk_cp_click appID=A media=m compaign=m"));
    EXPECT_TRUE(storeOpenings.empty());

    Profile.Platform = RuntimePlatform::IPhone;
    Restart();
    auto& iosEvents = Record<AnalyticsEvent>();
    const auto& iosOpenings = Record<CrossPromoStoreEvent>();
    // On iOS the second argument, the track id, is what counts: it is empty here, so the
    // impression goes unreported although the app id is given.
    Analytics::CrossPromotionResourceImpression("A", "", "m");
    Analytics::CrossPromotionResourceClick("A", "1", "m", true);
    EXPECT_THAT(TakeLines(iosEvents), ElementsAre("Firebase tk_cp_click trackID=1 appID=A media=m compaign=m"));
    ASSERT_EQ(iosOpenings.size(), 1);
    const CrossPromoStoreEvent& opening = iosOpenings[0];
    EXPECT_THAT((std::vector{opening.AppID, opening.Campaign, opening.OpenFrom, opening.GroupId}),
                ElementsAre("1", "m", "", "cross_promotion"));
}

}  // namespace
