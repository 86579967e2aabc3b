/*
 * Checks when a session begins and ends, and which events that sends. The tests set up the
 * business layer with a user, step the app's clock in the foreground and background, and compare
 * the session ids handed to the callback with the bodies received. An absence of more than two
 * minutes or a change of user opens a new session, and going to the background reports the length
 * so far.
 */
#include "analytics/group/GroupTest.h"
#include "analytics/group/core/ApplicationEvents.h"
#include "analytics/group/session/WendrixBusinessLayerDelegate.h"

namespace {

using namespace Farrowby;
using namespace testing;

class GroupSession : public GroupTest {
protected:
    void SetUpLayer(const std::string& userId) {
        WendrixBusinessLayer& layer = WendrixBusinessLayer::Instance();
        // Set before Setup, which opens the first session; set later, the callback would miss that
        // id.
        layer.NewSessionId = [this](Guid id) { SessionIds.push_back(id.ToString()); };
        layer.Setup(Keys, std::make_unique<WendrixGeneral::WendrixBusinessLayerDelegate>([] { return 7.9f; }, "US"),
                    userId);
    }

    void Pass(int milliseconds) { Running().Step(TimeSpan::FromMilliseconds(milliseconds)); }

    void StayAway(int milliseconds) {
        Running().SendToBackground();
        Pass(milliseconds);
        Running().BringToForeground();
    }

    std::vector<std::string> SessionIds;
};

// 120,000 ms away keeps the session, and 120,001 ms ends it. The time away is in neither length:
// 2500 ms in front gives 2, and 3500 ms gives 4.
TEST_F(GroupSession, OutlastsTwoMinutesInTheBackgroundAndNoMore) {
    SetUpLayer("u1");
    Pass(2500);
    StayAway(120'000);
    EXPECT_THAT(SessionIds, SizeIs(1));
    Pass(3500);
    StayAway(120'001);
    Tick(3);

    ASSERT_THAT(SessionIds, SizeIs(2));
    EXPECT_NE(SessionIds[0], SessionIds[1]);
    EXPECT_THAT(Service->Bodies(), Contains(AllOf(HasSubstr(R"("init":)"), HasSubstr(SessionIds[1]))));
    EXPECT_THAT(Received("client_init"), SizeIs(2));
    EXPECT_THAT(Received("session"),
                ElementsAre(R"({"level_index":7,"session_length":2})", R"({"level_index":7,"session_length":4})"));
}

TEST_F(GroupSession, IgnoresRepeatedNotices) {
    SetUpLayer("u1");
    // Two of the four notices repeat the state already known, hence two warnings, one session
    // event and no second session.
    for (const bool isPaused : {true, true, false, false}) Core::ApplicationEvents::Instance()->Paused.Raise(isPaused);
    Tick(2);
    EXPECT_THAT(Received("session"), SizeIs(1));
    EXPECT_THAT(SessionIds, SizeIs(1));
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("ignoring repeated")).Times(2));
}

TEST_F(GroupSession, ANewUserEndsTheOldUsersSession) {
    SetUpLayer("old");
    Pass(1000);
    SetUpLayer("new");
    // The user is already "new", so this must not open a third session.
    WendrixBusinessLayer::Instance().SetUserId("new");
    Tick(2);
    EXPECT_THAT(SessionIds, SizeIs(2));
    EXPECT_THAT(Service->Bodies(), Contains(AllOf(HasSubstr(R"("user_id":"old")"), HasSubstr(R"("session":)"))));
    EXPECT_THAT(Service->Bodies(), Contains(AllOf(HasSubstr(R"("user_id":"new")"), HasSubstr(R"("init":)"))));
}

// Without a user the 200 s away are of no account: the first session opens once the id is known,
// with one init and no session event before it.
TEST_F(GroupSession, ThereIsNoneWithoutAUser) {
    SetUpLayer("");
    StayAway(200'000);
    WendrixBusinessLayer::Instance().SetUserId("u1");
    Tick(3);
    EXPECT_THAT(Received("init"), SizeIs(1));
    EXPECT_THAT(Received("session"), IsEmpty());
}

}  // namespace
