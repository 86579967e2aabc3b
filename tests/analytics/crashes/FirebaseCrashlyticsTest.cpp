/*
 * Checks what reaches the crash reporter of a simulated phone, as recorded in its journal. The
 * module turns bus messages into log lines, exceptions and custom keys, and the consent answer
 * decides whether reports pass. The journal keeps its entries in order and over restarts, so the
 * tests compare whole histories and not just final values.
 */
#include "analytics/crashes/BreadcrumbsController.h"
#include "analytics/crashes/FirebaseCrashlytics.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/contracts/firebase/PlaceholderFirebaseCore.h"
#include "support/FakeAdsConsent.h"
#include "support/ServiceTest.h"

namespace {

using namespace TessoraCore::GlobalEvents;
using Tessora::Modules::Breadcrumbs::BreadcrumbsController;
using Tessora::Modules::Firebase::Crashlytics::FirebaseCrashlytics;
using TessoraCore::Mediator::MediatorExtensions;
using testing::ElementsAre;

class FirebaseCrashlyticsTest : public PhoneServiceTest {
protected:
    void CreateModule() {
        Create<FirebaseCrashlytics>(Create<TessoraCore::Firebase::PlaceholderFirebaseCore>(), Consent, Bus());
    }

    // Returns each value written for the key, oldest first, so a needless repeated write shows up
    // as an extra element.
    std::vector<std::string> ValuesOf(std::string_view key) const {
        std::vector<std::string> values;
        for (const Json& call : Journalled("crash_reporter", "set_custom_key")) {
            if (call["key"] == key) values.push_back(call["value"]);
        }
        return values;
    }

    FakeAdsConsent Consent;
};

TEST_F(FirebaseCrashlyticsTest, ItCatchesUpOnEarlierReportsAndThenFollowsTheTargetedAdsAnswer) {
    // Sent before the module exists and still expected in the journal.
    MediatorExtensions::LogException(Bus(), std::runtime_error("early"));
    CreateModule();
    Consent.WithdrawConsent();
    // A report made while consent is withdrawn is dropped for good: giving consent later does not
    // bring it back.
    MediatorExtensions::LogCrashlytics(Bus(), "withdrawn");
    Consent.GiveConsent();
    MediatorExtensions::LogCrashlytics(Bus(), "given");

    EXPECT_THAT(Journalled("crash_reporter", "log_exception"), ElementsAre(Json{{"message", "early"}}));
    EXPECT_THAT(Journalled("crash_reporter", "log"), ElementsAre(Json{{"message", "given"}}));
}

TEST_F(FirebaseCrashlyticsTest, TheKeysFollowTheNetworkTheFocusAndTheQuit) {
    Application::SetReachability(NetworkReachability::NotReachable);
    CreateModule();
    Application::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    // The network message goes out twice with the same value, but only one "ts-network" write may
    // follow.
    for (const bool hasFocus : {false, true}) {
        Bus().Send(OnNetworkReachabilityChanged(Application::Reachability()));
        Bus().Send(OnApplicationFocus(hasFocus));
    }
    Bus().Send(OnApplicationQuit());

    EXPECT_THAT(ValuesOf("ts-network"), ElementsAre("ReachableViaCarrierDataNetwork"));
    EXPECT_THAT(ValuesOf("ts-focus"), ElementsAre("False", "True"));
    // The quit key holds "False" until the quit message, so a report from a run that ended
    // otherwise shows the difference.
    EXPECT_THAT(ValuesOf("ts-quit"), ElementsAre("False", "True"));
}

TEST_F(FirebaseCrashlyticsTest, TheBreadcrumbSwitchesOutlastALaunchWithoutThem) {
    CreateModule();
    Create<BreadcrumbsController>(Remote());
    Remote().Values["BreadcrumbsConfig"] = R"({"Enabled": true})";
    Remote().EndFetch();
    Restart();
    CreateModule();
    Create<BreadcrumbsController>(Remote());
    // The second launch sets no config here, yet its switch goes from "False" to "True" like the
    // first, so the answer was kept.
    Remote().EndFetch();

    EXPECT_THAT(ValuesOf("crumbs_enabled"), ElementsAre("False", "True", "False", "True"));
    // The config does not mention this switch, so it stays off in both launches.
    EXPECT_THAT(ValuesOf("crumbs_on_top_of_logs"), testing::Each("False"));
}

}  // namespace
