/*
 * Checks when a store update is offered, downloaded and installed, over several simulated runs of
 * the app. Launch restarts the app, moves the clock to the wanted day and builds a new queue and
 * controller, while the store's state in the profile and the stored preferences carry over between
 * runs. The controller's progress is read from its "InAppUpdates-" preferences, the store's
 * journal and the prompts on screen.
 */
#include "engagement/updates/InAppUpdateController.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/OutsideWait.h"
#include "framework/distractions/UserDistractionsModule.h"
#include "support/ServiceTest.h"
#include "support/Shot.h"

using namespace Tessora::Modules::InAppUpdates;
using namespace testing;
using TessoraCore::UserDistractions::UserDistractionsModule;

namespace {

// The queue and controller pointers are null until the first Launch and are replaced by each one,
// so no reference to either may be kept across launches.
class Updates : public PhoneServiceTest {
protected:
    Updates() { Store() = {{"Availability", "Available"}, {"VersionCode", 120}, {"DownloadMilliseconds", 500}}; }

    /// A new run of the app, a little later in the day than any before.
    void Launch(int day, const std::string& remoteSettings = {}) {
        Restart();
        // The launch count serves as the minute: the first run is at 12:00, the second at 12:01,
        // so runs on the same day still follow one another. It must stay below 60.
        Clock::SetNow(DateTime(2025, 3, 1, 12, _launches++, 0, DateTimeKind::Utc).AddDays(day));
        Remote().Values["InAppUpdatesConfig"] = remoteSettings;
        // Made before the controller, which is given a reference to it.
        _queue = &Create<UserDistractionsModule>();
        _controller = &Create<InAppUpdateController>(Remote(), *_queue, Bus());
        RunFrames(3);
    }

    // Launches the app each time it is called, and skips the offer if there is one, so asking
    // counts as a showing in the schedule.
    bool IsOfferedOn(int day) {
        Launch(day);
        if (!IsVisible("Skip update")) return false;
        Tap("Skip update");
        return true;
    }

    void AcceptAtOnce() {
        // Day 0 in the schedule makes the offer come in the run that first sees the version; by
        // default it would come three days later.
        Launch(0, R"({"DaysToShow": [0]})");
        Tap("Update");
    }

    Json& Store() { return Profile.Services["StoreUpdates"]; }
    // Null while the updates are switched off.
    IPlatform* StorePlatform() { return _controller->StorePlatform(); }
    UserDistractionsModule& Queue() { return *_queue; }
    static auto MarkerCount() {
        return std::ranges::count_if(PreferenceStore::Keys(),
                                     [](auto& key) { return key.starts_with("InAppUpdates-"); });
    }

private:
    int _launches = 0;
    UserDistractionsModule* _queue = nullptr;
    InAppUpdateController* _controller = nullptr;
};

TEST_F(Updates, AVersionIsOfferedThreeTimesAndAFailedCheckStartsTheScheduleOver) {
    std::vector<int> offers;
    // The version is first seen on day 0, so day 2 is too early. Days 5, 12 and 19 use up the
    // three offers, and day 40 gets none.
    for (const int day : {0, 2, 5, 12, 19, 40}) {
        if (IsOfferedOn(day)) offers.push_back(day);
    }
    EXPECT_THAT(offers, ElementsAre(5, 12, 19));
    // Still the first launch's time, so later launches that see the same version leave the date
    // alone.
    EXPECT_THAT(PreferenceStore::GetString("InAppUpdates-LastUpdateDetectedDate"),
                MatchesRegex("2025-03-01T12:00:00\\.[0-9]{7}Z"));

    // As a check that finds no update: the version is seen anew on day 50, and first offered three days later.
    Profile.Network = NetworkReachability::NotReachable;
    EXPECT_FALSE(IsOfferedOn(49));
    EXPECT_EQ(MarkerCount(), 0);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Offline"));
    Profile.Network = NetworkReachability::ReachableViaLocalAreaNetwork;
    EXPECT_FALSE(IsOfferedOn(50));
    EXPECT_FALSE(IsOfferedOn(52));
    EXPECT_TRUE(IsOfferedOn(53));

    // A new version code starts its own schedule: seen on day 61, too early on day 63, offered on
    // day 64.
    Store()["VersionCode"] = 121;
    EXPECT_FALSE(IsOfferedOn(61));
    EXPECT_FALSE(IsOfferedOn(63));
    EXPECT_TRUE(IsOfferedOn(64));

    Store()["Availability"] = "NotAvailable";
    Launch(65);
    EXPECT_EQ(MarkerCount(), 0);
}

TEST_F(Updates, ACheckThatTheStoreNeverAnswersIsEndedAndALaterCheckRuns) {
    Store()["Check"] = {{"Kind", "Silence"}};
    Launch(0);
    // One second past the limit, so that the silent check has been ended and no longer stands in
    // the way of the next.
    RunFor(OutsideWait::Limit.TotalSeconds() + 1);
    EXPECT_THAT(Logged(LogLevel::Warning),
                ElementsAre("The store's update service did not answer within 10 s; going on without it."));
    StorePlatform()->CheckForUpdate();
    RunFrames(3);
    // One check from the launch and one from the call above.
    EXPECT_THAT(JournalOf("store_updates"), SizeIs(2));
}

TEST_F(Updates, ADownloadedUpdateIsInstalledAheadOfAnyOtherPrompt) {
    struct OtherPrompt {
        bool Show() { return WasShown = true; }
        bool WasShown = false;
    } other;
    Store()["Priority"] = 3;
    AcceptAtOnce();
    // Queued before the download ends, so the update must overtake a prompt that was there first.
    Queue().EnqueueDistraction({&other, &OtherPrompt::Show}, 1000);
    RunFor(0.25);
    EXPECT_EQ(StorePlatform()->State(), UpdateState::Downloading);
    // A quarter second of a half-second download is about one half; the tolerance allows for the
    // frames run around the tap.
    EXPECT_NEAR(StorePlatform()->DownloadProgress(), 0.5, 0.2);
    RunFor(0.5);
    EXPECT_EQ(MarkerCount(), 4);

    // The finished download only waits in the queue; installation begins when the user may be
    // distracted.
    Queue().DistractUser();
    RunFrames(3);

    EXPECT_TRUE(IsVisible("The update is ready"));
    EXPECT_FALSE(other.WasShown);
    EXPECT_EQ(MarkerCount(), 0);
    // Nothing is pending any more, so a second completion must be refused.
    EXPECT_FALSE(StorePlatform()->TryCompletePendingUpdate());
    Launch(9);
    EXPECT_EQ(StorePlatform()->State(), UpdateState::NotAvailable);
}

TEST_F(Updates, ADownloadOutlastsItsRunAndAFailedInstallationIsLogged) {
    Store()["InstallError"] = "Internal";
    AcceptAtOnce();
    RunFor(1);

    // A new run on the next day finds the finished download and queues it again; the single
    // "start" in the journal shows that it was not downloaded twice.
    Launch(1);
    Queue().DistractUser();
    RunFrames(3);

    EXPECT_EQ(Journalled("store_updates", "start").size(), 1u);
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre("Update failed with error: Internal"));
}

TEST_F(Updates, AFailedDownloadQueuesNothing) {
    Store()["FailsToDownload"] = true;
    AcceptAtOnce();
    RunFor(1);
    EXPECT_EQ(StorePlatform()->State(), UpdateState::Failed);
    EXPECT_EQ(Queue().LogOfDistractions(), "");
}

TEST_F(Updates, PriorityFourIsImmediate) {
    Store()["Priority"] = 4;
    AcceptAtOnce();
    // Unlike priority 3, which keeps four markers, the immediate update stores none, and it
    // installs below without DistractUser being called.
    EXPECT_EQ(MarkerCount(), 0);
    RunFor(0.25);
    Shot("update-download");
    EXPECT_TRUE(IsVisible("Downloading the update"));
    RunFor(1);
    EXPECT_TRUE(IsVisible("The update is ready"));
}

TEST_F(Updates, TheFetchMaySwitchThemOnButOnlyOnce) {
    Launch(0, R"({"ShouldInitialize": false})");
    EXPECT_EQ(StorePlatform(), nullptr);

    Remote().Values.clear();
    // The first fetch brings the updates to life and the second must change nothing: both fetches
    // and the call below leave one check in the journal.
    for (int fetch = 0; fetch < 2; ++fetch) {
        Remote().EndFetch();
        RunFrames(3);
    }
    StorePlatform()->CheckForUpdate();

    EXPECT_EQ(Journalled("store_updates", "check").size(), 1u);
    EXPECT_EQ(StorePlatform()->GetAppUpdateInfo(), "Availability: Available \nLatest version: 120");
}

TEST_F(Updates, ADamagedDateStartsTheScheduleOver) {
    // A date that cannot be read counts as none: the version is seen anew on day 0 and offered
    // once three days have passed.
    PreferenceStore::SetString("InAppUpdates-LastUpdateDetectedDate", "yesterday");
    EXPECT_FALSE(IsOfferedOn(0));
    EXPECT_FALSE(IsOfferedOn(1));
    EXPECT_TRUE(IsOfferedOn(4));
}

}  // namespace
