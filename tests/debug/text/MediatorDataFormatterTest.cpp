/*
 * Checks the text that a formatter makes from the messages sent on a bus. The fixture sets the
 * clock before each send, so the printed times are known, and whole strings are compared, so order
 * and blank lines count too. One formatter lasts through a test, which changes its filters and
 * flags between calls.
 */
#include "debug/text/MediatorDataFormatter.h"
#include "engine/time/Clock.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/bus/messages/SharedMessages.h"
#include "support/ServiceTest.h"

using namespace TessoraCore::Mediator;
using TessoraCore::Analytics::AnalyticsEvent;
using TessoraCore::Analytics::IAnalyticsEvent;

namespace {

class BusText : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        Formatter.emplace(Bus());
    }

    template <class Message>
    void SendAt(int second, Message message) {
        Clock::SetNow(DateTime(2030, 1, 1, 9, 5, second));
        Bus().Send(message);
    }

    std::string All() const {
        // The text starts out filled although the tests expect exact results without "stale", so
        // the call has to replace what the string held, not add to it.
        std::string text = "stale";
        Formatter->AppendAllMediatorData(text);
        return text;
    }

    std::optional<Debug::MediatorDataFormatter> Formatter;
};

TEST_F(BusText, ListsByTimeOrByType) {
    EXPECT_EQ(All(), "");
    SendAt(3, FooterHeightChanged(50));
    SendAt(4, AnalyticsEvent("game_end"));
    SendAt(5, FooterHeightChanged(90));
    // The filters cut parts out of the printed name: FooterHeightChanged comes out as Height,
    // while game_end contains neither part and stays whole.
    Formatter->NameFilters = {"Footer", "Changed"};
    EXPECT_EQ(All(), "Height\n-09:05:03\n\ngame_end\n-09:05:04\n\nHeight\n-09:05:05\n\n");

    Formatter->ShouldGroupByType = Formatter->ShouldLogEventData = true;
    EXPECT_EQ(All(),
              "Height\n-09:05:03\n--NewHeight: 50\n-09:05:05\n--NewHeight: 90\n\n"
              "game_end\n-09:05:04\n--" +
                  AnalyticsEvent("game_end").Data() + "\n\n");
}

TEST_F(BusText, SearchesTheFullNameForEveryPart) {
    SendAt(0, FooterHeightChanged(50));
    Formatter->NameFilters = {"Footer"};
    // The filter hides "Footer" in the output, yet "foot" still matches, in either case. Commas
    // separate parts that must all be found, so "foot,toggled" fails. An empty part after a comma
    // does no harm, but a leading space counts as text to find.
    const struct {
        const char* Search;
        bool Matches;
    } cases[] = {{"FOOT", true}, {"foot, height", true}, {"foot,", true}, {"foot,toggled", false}, {" foot", false}};
    for (const auto& c : cases) {
        Formatter->SearchFilter = c.Search;
        EXPECT_EQ(!All().empty(), c.Matches) << c.Search;
    }
}

TEST_F(BusText, NamesTheTypesThatAreHeardButNotRecorded) {
    Record<FooterHeightChanged>();
    Record<SoundStateChanged>();
    Record<OpenMoreGamesPanel>();
    SendAt(0, FooterHeightChanged(50));
    Formatter->ShowAllExistingEvents = true;
    EXPECT_EQ(All(),
              "FooterHeightChanged\n-09:05:00\n\n"
              "[+]SoundStateChanged\n[-]OpenMoreGamesPanel\n");
}

TEST_F(BusText, KeepsToOneFamily) {
    std::string text;
    SendAt(0, FooterHeightChanged(50));
    Formatter->AppendData<IAnalyticsEvent>(text);
    EXPECT_EQ(text, "No events of type IAnalyticsEvent found.\n");

    SendAt(1, AnalyticsEvent("game_end"));
    Formatter->AppendData<IAnalyticsEvent>(text);
    EXPECT_EQ(text, "game_end\n-09:05:01\n\n");
}

}  // namespace
