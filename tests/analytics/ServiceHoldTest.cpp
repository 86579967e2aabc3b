/*
 * Checks a hold that stands between the bus and a listener: messages are stored until Open, then
 * handed over in order, and later ones go straight through.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/ServiceHold.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "support/ServiceTest.h"

namespace {

using TessoraCore::Analytics::AnalyticsEvent;
using TessoraCore::Analytics::ServiceHold;
using testing::ElementsAre;
using testing::IsEmpty;

struct Provider : Trackable {
    ServiceHold Hold;
    std::vector<std::string> Heard;
};

using ServiceHoldTest = ServiceTest;

TEST_F(ServiceHoldTest, KeepsWhatItHearsInOrderHoweverLongUntilItOpensAndThenPassesItOn) {
    // Sent before the provider follows the bus, and still expected first in what it hears.
    Bus().Send(AnalyticsEvent("before"));
    Provider provider;
    provider.Hold.Follow<AnalyticsEvent>(Bus(), &provider, [&](const AnalyticsEvent& event) {
        provider.Heard.push_back(event.EventId);
        // Sent from within the handover, so it must line up behind "last" instead of overtaking
        // the messages already held.
        if (event.EventId == "first") Bus().Send(AnalyticsEvent("echo"));
        // A listener's exception ends up in the log and must not cost it the messages that follow.
        if (event.EventId == "broken") throw std::runtime_error("no");
    });
    Running().Step(TimeSpan::FromMinutes(3));  // longer than the bus keeps its messages
    for (const char* name : {"first", "broken", "last"}) Bus().Send(AnalyticsEvent(name));
    EXPECT_THAT(provider.Heard, IsEmpty());

    provider.Hold.Open();
    EXPECT_THAT(provider.Heard, ElementsAre("before", "first", "broken", "last", "echo"));
    EXPECT_THAT(Logged(LogLevel::Exception), ElementsAre("no"));
    Bus().Send(AnalyticsEvent("after"));
    EXPECT_EQ(provider.Heard.back(), "after");
}

}  // namespace
