/*
 * Checks what the bus remembers of the messages sent through it: how long they are kept, in which
 * order they are read, and how they print. The tests send messages while moving two kinds of time,
 * the wall clock through Clock::SetNow and the running time through Step, then read the history
 * back. Taken together, the expiry tests show that a message goes when it is over two minutes old
 * by either of them.
 */
#include "engine/time/Clock.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/bus/messages/SharedMessages.h"
#include "support/ServiceTest.h"

namespace {

using namespace TessoraCore::Analytics;
using namespace TessoraCore::Mediator;
using HistoryTracking::SortDirection;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class HistoryTest : public ServiceTest {
protected:
    /// Sends a height of that many seconds, that long after `start`.
    void SendAt(DateTime start, int seconds) {
        Clock::SetNow(start.AddSeconds(seconds));
        Bus().Send(FooterHeightChanged(seconds));
    }

    std::vector<int> Heights(SortDirection order = SortDirection::Descending) {
        std::vector<int> heights;
        // Descending, the default here, yields the oldest message first, and Ascending the newest
        // first.
        for (const auto& message : Bus().TryGetHistoryOf<FooterHeightChanged>(order)) {
            heights.push_back(message.NewHeight);
        }
        return heights;
    }

    MessageText PrintLast() {
        // Needs at least one recorded message. History is grouped by type, and this reads the last
        // entry of the last group.
        const auto& history = Bus().GetCompleteHistory().back();
        return history.Type.Print(history.Entries.back().Message);
    }
};

TEST_F(HistoryTest, ANewMessageDropsThoseOfItsTypeThatAreOverTwoMinutesOld) {
    const DateTime morning(2026, 3, 10, 10, 0, 0, DateTimeKind::Utc);
    // From this start the later messages fall on the next day, so ages must come out right across
    // midnight.
    const DateTime beforeMidnight(2026, 3, 10, 23, 59, 0, DateTimeKind::Utc);
    for (const DateTime start : {morning, beforeMidnight}) {
        SCOPED_TRACE(start.ToString());
        Restart();
        SendAt(start, 0);
        Bus().Send(SoundStateChanged(true));
        SendAt(start, 60);
        // Sent 120.9 s after the first message, which is still kept: the fraction does not count
        // towards the two minutes.
        SendAt(start.AddMilliseconds(900), 120);
        EXPECT_THAT(Heights(), ElementsAre(0, 60, 120));
        EXPECT_EQ(Bus().TryGetFirstMessage<FooterHeightChanged>()->NewHeight, 0);

        SendAt(start, 121);
        EXPECT_THAT(Heights(), ElementsAre(60, 120, 121));
        EXPECT_THAT(Heights(SortDirection::Ascending), ElementsAre(121, 120, 60));
        // The sound message is now 121 s old, so looking for the first unexpired one finds
        // nothing. No newer message of its type has pushed it out, though, so TryGetLastMessage
        // still finds it below.
        EXPECT_FALSE(Bus().TryGetFirstMessage<SoundStateChanged>());

        SendAt(start, 3600);
        EXPECT_THAT(Heights(), ElementsAre(3600));
        EXPECT_TRUE(Bus().TryGetLastMessage<SoundStateChanged>());
    }
}

TEST_F(HistoryTest, AClockSetBackKeepsNoMessageOverTwoMinutesOld) {
    Bus().Send(FooterHeightChanged(0));
    Running().Step(TimeSpan::FromSeconds(100));
    Clock::SetNow(Clock::UtcNow().AddSeconds(-3600));
    Bus().Send(FooterHeightChanged(100));
    Running().Step(TimeSpan::FromSeconds(20));
    Bus().Send(FooterHeightChanged(120));
    // By its stamp the first message lies in the future, but 100 + 20 s have run since it was
    // sent, which is just within the limit. One more second drops it.
    EXPECT_THAT(Heights(), ElementsAre(0, 100, 120));

    Running().Step(TimeSpan::FromSeconds(1));
    Bus().Send(FooterHeightChanged(121));
    EXPECT_THAT(Heights(), ElementsAre(100, 120, 121));
}

TEST_F(HistoryTest, AClockSetBackAndForwardLeavesNoOldMessageBehindAYoungerOne) {
    Bus().Send(FooterHeightChanged(0));
    Running().Step(TimeSpan::FromSeconds(5));
    Clock::SetNow(Clock::UtcNow().AddSeconds(-3600));
    Bus().Send(FooterHeightChanged(5));  // an hour older than the first by its stamp
    Running().Step(TimeSpan::FromSeconds(5));
    Clock::SetNow(Clock::UtcNow().AddSeconds(3600));
    Bus().Send(FooterHeightChanged(10));
    // By stamps the first message is 10 s old and the second over an hour, so the second goes
    // although it was sent later. Removal therefore cannot stop at the first entry that is young
    // enough.
    EXPECT_THAT(Heights(), ElementsAre(0, 10));
}

TEST_F(HistoryTest, AnUntrackedTypeLeavesNoTraceAndWarnsWhenRead) {
    Bus().Send(RoundStarted("classic"));
    EXPECT_THAT(Bus().GetCompleteHistory(), IsEmpty());
    EXPECT_FALSE(Bus().TryGetLastMessage<RoundStarted>());
    // Exactly one warning: sending the untracked message is silent, and reading it back is what
    // warns.
    EXPECT_THAT(Logged(LogLevel::Warning),
                ElementsAre("Type TessoraCore.Analytics.RoundStarted does not implement IHistoryTracked"));
}

TEST_F(HistoryTest, RecordedMessagesCanBePrintedAndToldByFamily) {
    Bus().Send(FooterToggled(FooterToggled::FooterState::Show, FooterToggled::FooterPosition::Top));
    EXPECT_EQ(PrintLast().Name, "FooterToggled");
    EXPECT_THAT(PrintLast().Fields, ElementsAre(FieldsAre("State", "Show"), FieldsAre("Position", "Top")));

    Bus().Send(AnalyticsEvent("won", {{"mode", "easy"}, {"score", 10}, {"share", 0.5}, {"note", std::nullopt}}));
    // An analytics event prints under its own event id, not under the name of its type.
    EXPECT_EQ(PrintLast().Name, "won");
    // Each parameter is followed by a comma and a space, the last one too, and a null value prints
    // as nothing.
    EXPECT_EQ(PrintLast().Data, "EventId: won, Parameters: mode: easy, score: 10, share: 0.5, note: , ");

    const auto history = Bus().GetCompleteHistory();
    EXPECT_FALSE(history[0].Type.Is(TypeId::Of<IAnalyticsEvent>()));
    EXPECT_TRUE(history[1].Type.Is(TypeId::Of<IAnalyticsEvent>()));
    EXPECT_EQ(history[1].Entries[0].Stamp().ToString(), "12:00:00");
}

}  // namespace
