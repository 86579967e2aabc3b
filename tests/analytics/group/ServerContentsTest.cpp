/*
 * Checks what the client does with the contents that a server's answer carries: it announces them
 * as user properties, stores them per user in SCP.data and withdraws those that are gone. A test
 * scripts an answer, queues an event of a chosen type and ticks, so that the answer comes back for
 * that event. A subscriber on the global dispatcher notes the announcements, which are then
 * compared with the file's text. The event's type matters, since the answer to client_init
 * replaces the set while others add to it.
 */
#include "analytics/group/GroupTest.h"
#include "base/Files.h"

namespace {

using namespace Farrowby;
using namespace testing;
using Core::EventDispatcher;

class GroupContents : public GroupTest {
protected:
    void OnEngineStarted() override {
        GroupTest::OnEngineStarted();
        const auto note = [this](std::string_view, const EventDispatcher::Arguments& arguments) {
            const auto content = std::any_cast<std::shared_ptr<const ServerContent>>(arguments.at(0));
            // The cast is to a reference, so content of another kind throws instead of passing
            // unnoticed. CMS contents arrive as user properties too.
            const auto& property = dynamic_cast<const UserProperty&>(*content);
            _announced.push_back(property.Name() + "=" + property.Value().value_or("(withdrawn)"));
        };
        // Subscribed before a test calls StartClient, because stored contents are announced as
        // early as that.
        EventDispatcher::GlobalInstance().AddSubscriber("user_property", note);
    }

    void Answer(std::string_view eventType, const std::string& contents) {
        // The answer is scripted ahead of the event, so it is the one given to the package that
        // carries it.
        Service->Then(200, R"({"content":[)" + contents + "]}");
        Client().Queue(eventType, "{}");
        Tick();
    }

    static std::string Property(const std::string& name, const std::string& value) {
        return Json{{"type", "user_property"}, {"name", name}, {"value", value}}.dump();
    }

    // Empties the list as it returns it, so each check sees what was announced since the last.
    std::vector<std::string> TakeAnnounced() { return std::exchange(_announced, {}); }
    std::string Stored() const { return ReadFile(AppFile("SCP.data")); }

private:
    std::vector<std::string> _announced;
};

// The answers to "match" add a and m, and an empty one takes nothing away. The answer to
// client_init is the full set: m gets its new value, and a, which it leaves out, is withdrawn.
// Once the last property goes, the user's entry leaves the file as well.
TEST_F(GroupContents, TheAnswerToClientInitWithdrawsWhatItLeavesOut) {
    StartClient();
    Answer("match", Property("a", "1") + R"(,{"type":"cms","model":"m","segment":"s"})");
    Answer("match", "");
    EXPECT_THAT(TakeAnnounced(), ElementsAre("a=1", "m=s"));
    EXPECT_EQ(Stored(), R"({"u1":[)" + Property("a", "1") + "," + Property("m", "s") + "]}");

    Answer("client_init", Property("m", "t"));
    EXPECT_THAT(TakeAnnounced(), ElementsAre("m=t", "a=(withdrawn)"));
    EXPECT_EQ(Stored(), R"({"u1":[)" + Property("m", "t") + "]}");

    Answer("client_init", "");
    EXPECT_THAT(TakeAnnounced(), ElementsAre("m=(withdrawn)"));
    EXPECT_EQ(Stored(), "{}");
}

TEST_F(GroupContents, AnotherUsersContentsWaitUntilThatUserIsCurrent) {
    StartClient();
    Service->Then(200, R"({"content":[)" + Property("a", "1") + "]}");
    QueueNumbered(1);
    // The user changes while the event of u1 is still waiting, so the contents that answer it
    // belong to u1 and are stored without being announced to u2.
    Client().SetUserId("u2");
    Tick();
    EXPECT_THAT(TakeAnnounced(), IsEmpty());

    Restart();
    StartClient("u1");
    EXPECT_THAT(TakeAnnounced(), ElementsAre("a=1"));
}

TEST_F(GroupContents, WhatCannotBeReadIsLoggedAndSkipped) {
    // Gives the first of the four errors; the client then starts with no stored contents.
    WriteFile(AppFile("SCP.data"), "[not an object");
    StartClient();
    // Bad entries one by one: a number, no type, a value that is not text, a CMS entry without its
    // members and an unknown type. The first three are errors and the last two warnings, and the
    // good entry behind them still counts.
    Answer("match", R"(7,{"name":"a"},{"type":"user_property","name":"a","value":1},{"type":"cms"},{"type":"x"},)" +
                        Property("b", "2"));
    EXPECT_THAT(TakeAnnounced(), ElementsAre("b=2"));
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre(HasSubstr("Failed to deserialize"), HasSubstr(R"(Invalid content format "7")"),
                            HasSubstr("type field missing"), HasSubstr("Invalid user property content")));
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("legacy CMS"), HasSubstr(R"(content type: "x")")));
}

}  // namespace
