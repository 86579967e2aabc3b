#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/lifecycle/AppEventsTracker.h"
#include "framework/lifecycle/StartupModule.h"
#include "support/ServiceTest.h"

namespace {

using namespace TessoraCore;
using namespace TessoraCore::GlobalEvents;
using testing::ElementsAre;

using AppEventsTest = ServiceTest;

TEST_F(AppEventsTest, TheTrackerReportsEachChangeOnce) {
    Create<AppEventsTrackerModule>(Bus());
    const auto& focus = Record<OnApplicationFocus>();
    const auto& pauses = Record<OnApplicationPause>();
    const auto& networks = Record<OnNetworkReachabilityChanged>();
    const auto& turns = Record<OnOrientationChanged>();
    const auto& quits = Record<OnApplicationQuit>();

    using enum NetworkReachability;
    for (const auto network : {NotReachable, NotReachable, ReachableViaCarrierDataNetwork}) {
        Running().SendToBackground();
        Application::SetReachability(network);
        Running().BringToForeground();
    }
    ASSERT_EQ(focus.size(), 6u);
    EXPECT_TRUE(!focus.front().HasFocus && focus.back().HasFocus);
    EXPECT_TRUE(pauses.at(0).IsPaused && !pauses.at(1).IsPaused);
    ASSERT_EQ(networks.size(), 2u);
    EXPECT_EQ(networks[1].Reachability, ReachableViaCarrierDataNetwork);

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    RunFrames(3);
    Quit();
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].Orientation, ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(quits.size(), 1u);
}

TEST_F(AppEventsTest, MemoryWarningsReachTheLogAndTheCrashReporter) {
    Create<Startup::StartupModule>(Bus());
    const auto& breadcrumbs = Record<Mediator::LogCrashlytics>();
    const auto& keys = Record<Firebase::Crashlytics::CustomKey>();
    Application::Events().MemoryUsageChanged.Raise(MemoryUsage::Critical);
    Application::Events().LowMemory.Raise();

    EXPECT_THAT(Logged(LogLevel::Warning),
                ElementsAre("[MEM] Memory usage changed to Critical", "[MEM] Low memory warning received!"));
    EXPECT_EQ(breadcrumbs.at(0).Message, "[MEM] Memory usage changed: Critical");
    EXPECT_EQ(breadcrumbs.at(1).Message, "[MEM] Low memory warning received!");
    EXPECT_EQ(keys.at(0).Key + "=" + keys.at(0).Value, "ts-memory-usage=Critical");
}

}  // namespace
