/*
 * Runs the Firebase core and installations modules against a simulated phone whose profile decides
 * how the services behave. The core must become ready whatever its dependency check says. The
 * installations module then waits for a network, asks for a token and an id with retries, and
 * reports the id as a crash key. Time moves only through RunFor, RunFrames and the like, so the
 * limits can be tested from both sides.
 */
#include "analytics/core/FirebaseCore.h"
#include "analytics/core/FirebaseInstallations.h"
#include "engine/tasks/OutsideWait.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "support/ServiceTest.h"

namespace {

using Tessora::Modules::Firebase::Core::FirebaseCore;
using Tessora::Modules::Firebase::Installations::FirebaseInstallations;
using TessoraCore::Firebase::Crashlytics::CustomKey;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class FirebaseCoreTest : public PhoneServiceTest {
protected:
    FirebaseInstallations& CreateInstallations(int failureCount) {
        // Set before the restart, so that the new run starts with the failures in place.
        Profile.Services["Installations"] = {{"FailureCount", failureCount}};
        Restart();
        return Create<FirebaseInstallations>(Create<FirebaseCore>(), Bus());
    }
};

TEST_F(FirebaseCoreTest, ItIsReadyEvenWithDependenciesMissingAndOnlyADebugBuildIsTalkative) {
    Create<FirebaseCore>();
    Profile.IsDebugBuild = true;
    Profile.Services["Core"] = {{"Dependencies", "Missing"}};
    Restart();

    EXPECT_EQ(Create<FirebaseCore>().IsModuleReady({}).Status(), TaskStatus::Succeeded);
    EXPECT_THAT(Logged(LogLevel::Info),
                Contains("[Firebase Core] Could not resolve all Firebase dependencies: Missing"));
    // The journal reaches back over the restart: its first entry belongs to the release build, its
    // last to the debug build.
    const auto levels = Journalled("core", "set_log_level");
    EXPECT_EQ(levels.front()["level"], "Assert");
    EXPECT_EQ(levels.back()["level"], "Debug");
}

TEST_F(FirebaseCoreTest, TheInstallationIsReadOnceOnlineAndAfterRetries) {
    Profile.Network = NetworkReachability::NotReachable;
    FirebaseInstallations& installations = CreateInstallations(3);
    const auto& keys = Record<CustomKey>();
    const Task<> postInit = installations.PostInit({});
    // Six seconds offline stay within the 10 s that the module waits for a network, and no request
    // may go out meanwhile.
    RunFor(6);
    EXPECT_THAT(JournalOf("installations"), IsEmpty());

    Application::SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    RunFor(1.4);
    // Still empty, since the three failures are being retried; "EmptyToken" would mean that the
    // module had given up.
    EXPECT_EQ(installations.Token(), "");
    RunFor(0.5);
    EXPECT_NE(installations.Token(), "EmptyToken");
    ASSERT_THAT(keys, SizeIs(1));
    EXPECT_EQ(keys[0].Key, "firebase-installation-id");
    EXPECT_EQ(keys[0].Value, installations.Id());
}

// The token and the id are fetched one after the other and each gives up on its own. Online that
// makes 2 x 10 attempts, or 20 requests; offline it makes two waits of 10 s and no request at all.
TEST_F(FirebaseCoreTest, AServiceThatKeepsFailingAndADeviceThatStaysOfflineAreGivenUpOnWithALine) {
    const struct {
        NetworkReachability network;
        std::size_t requests;
        const char* line;  // once for the token and once for the id
        double seconds;    // for the two together
    } cases[] = {
        {NetworkReachability::ReachableViaLocalAreaNetwork, 20, "in 10 attempts; going on without it.", 11},
        {NetworkReachability::NotReachable, 0, "The installations service did not answer within 10 s", 20},
    };
    for (const auto& c : cases) {
        Profile.Network = c.network;
        FirebaseInstallations& installations = CreateInstallations(100);
        const auto& keys = Record<CustomKey>();
        // The journal carries over from the case before, so only the growth since this point
        // counts.
        const std::size_t asked = JournalOf("installations").size();
        const Task<> postInit = installations.PostInit({});
        // Checks one second before the expected end and half a second after it, so giving up too
        // early fails as well as too late.
        RunFor(c.seconds - 1);
        EXPECT_FALSE(postInit.IsDone()) << c.line;
        RunFor(1.5);
        ASSERT_TRUE(postInit.IsDone()) << c.line;
        EXPECT_EQ(installations.Token(), "EmptyToken");
        EXPECT_EQ(installations.Id(), "EmptyId");
        ASSERT_THAT(keys, SizeIs(1)) << c.line;
        EXPECT_EQ(keys[0].Value, "EmptyId");
        EXPECT_THAT(JournalOf("installations"), SizeIs(asked + c.requests));
        EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr(c.line)).Times(2)) << c.line;
    }
}

TEST_F(FirebaseCoreTest, ADependencyCheckThatNeverEndsIsGivenUpOn) {
    Profile.Services["Core"] = {{"Check", {{"Kind", "Silence"}}}};
    Restart();
    const Task<> ready = Create<FirebaseCore>().IsModuleReady({});
    // Just short of the limit the check is still awaited; once past it, the module reports success
    // instead of failing the launch.
    RunFor(OutsideWait::Limit.TotalSeconds() - 0.5);
    EXPECT_FALSE(ready.IsDone());
    RunFor(1);
    EXPECT_EQ(ready.Status(), TaskStatus::Succeeded);
    EXPECT_THAT(Logged(LogLevel::Warning),
                ElementsAre("The dependency check did not answer within 10 s; going on without it."));
}

TEST_F(FirebaseCoreTest, QuittingDuringARetryEndsQuietly) {
    std::stop_source exit;
    const Task<> postInit = CreateInstallations(100).PostInit(exit.get_token());
    const auto& keys = Record<CustomKey>();
    // Long enough for a first failure and short enough to stop amid the retries.
    RunFor(0.2);
    exit.request_stop();
    RunFrames(2);
    // The stop must not surface as a cancelled or failed task, nor leave a placeholder id in the
    // crash keys.
    EXPECT_EQ(postInit.Status(), TaskStatus::Succeeded);
    EXPECT_THAT(keys, IsEmpty());
}

}  // namespace
