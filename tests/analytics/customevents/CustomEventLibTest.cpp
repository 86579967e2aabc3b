/*
 * Exercises a library that counts play on the device and fires configured analytics events when
 * the counters meet a rule. Bus messages and frames raise the counters; a met rule is marked as
 * fired in a stored record, and once that mark is on disk its events go out, first for Firebase,
 * then for Facebook and AppsFlyer together. The record outlives each launch, so many tests launch
 * twice, or plant a damaged record first. The tests guard two promises above all: no rule fires
 * twice, and damage to the record costs as little as possible.
 */
#include <algorithm>

#include "analytics/customevents/CustomEventLib.h"
#include "base/text/Strings.h"
#include "core/storage/DataCache.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/bus/messages/SharedMessages.h"
#include "support/AnalyticsText.h"
#include "support/ServiceTest.h"

namespace {

using namespace Tessora::CustomEvents;
using namespace TessoraCore::Analytics;
using Tessora::Modules::Advertisement::AdsStats;
using testing::ElementsAre;
using testing::IsEmpty;

class CustomEventLibTest : public ServiceTest {
protected:
    /// Restarts, and gives the library these rules.
    CustomEventLib& Launch(const std::string& config = "") {
        // The order matters: the restart comes first, then the rules and the recorders, and the
        // library last, so that it finds its rules and nothing it sends while starting is missed.
        Restart();
        Remote().Values["custom_events_config"] = config;
        Events = &Record<AnalyticsEvent>();
        Breadcrumbs = &Record<TessoraCore::Mediator::LogCrashlytics>();
        Stats = &Create<AdsStats>(Bus());
        return Create<CustomEventLib>(Remote(), Bus(), *Stats);
    }

    /// Whether the last launch told the crash log of a stored record that it had to fix.
    bool WasRecordFixed() const {
        // Launch records the breadcrumbs anew, so a fix made in an earlier launch does not count
        // here.
        return std::ranges::count(*Breadcrumbs, "CEL data fixed when deserializing",
                                  &TessoraCore::Mediator::LogCrashlytics::Message) > 0;
    }

    // Builds a rule with one list of one condition and an empty limit, which excludes nothing.
    // Doubled braces stand for single ones in the format text.
    static std::string RuleOf(std::string_view name, std::string_view metric, int minimum) {
        return Format(R"({{"Name": "{0}", "Limit": {{}}, "Conditions": [[{{"Metric": "{1}", "MinValue": {2}}}]]}})",
                      name, metric, minimum);
    }
    static std::string ConfigOf(const std::vector<std::string>& rules, bool sendsLtv = false) {
        // JSON accepts only lower-case true and false, hence ToLower.
        return Format(R"({{"ShouldSendLtvParam": {0}, "Conditions": [{1}]}})", ToLower(ToText(sendsLtv)),
                      Join(",", rules));
    }

    /// A rule's events go once it is marked as sent on disk, a frame or two after it is met.
    std::vector<std::string> Sent() {
        RunFrames(2);
        // Takes the lines out of the recording, so each call returns only what was sent since the
        // last one.
        return TakeLines(*Events);
    }

    // These three are null until the first Launch, and every Launch points them at new objects.
    std::vector<AnalyticsEvent>* Events = nullptr;
    std::vector<TessoraCore::Mediator::LogCrashlytics>* Breadcrumbs = nullptr;
    AdsStats* Stats = nullptr;
};

TEST_F(CustomEventLibTest, TheLowerBoundIsInclusiveTheUpperExclusiveAndOnlyAPositiveUpperCounts) {
    auto& library = Launch();
    library.IncreaseEventInternal(CustomEventTrigger::EndGame, 5, false);
    // The lifetime value is kept in millionths: 500'000 counts as a revenue of 0.5, so a minimum
    // of 0.5 passes and 0.500001 does not.
    Stats->SetCumulativeLtv(500'000);
    // A metric outside the enum passes without bounds and between 0 and 3, but fails with an upper
    // bound of -1, which a known metric takes as no bound.
    const auto unknown = static_cast<Metric>(99);
    const std::pair<Rule, bool> cases[] = {
        {{Metric::EndGameScreen, 5, -1}, true},
        {{Metric::EndGameScreen, 6, 0}, false},
        {{Metric::EndGameScreen, -1, 5}, false},
        {{Metric::EndGameScreen, 5, 6}, true},
        {{Metric::EndGameScreen, 5, 5}, false},
        {{Metric::AdRevenue, 0.5f}, true},
        {{Metric::AdRevenue, 0.500001f}, false},
        {{unknown}, true},
        {{unknown, 0, 3}, true},
        {{unknown, 0, -1}, false},
    };
    for (const auto& [rule, passes] : cases) EXPECT_EQ(rule.Check(library), passes) << SerializeJson(rule);
}

// One whole list is enough, and a list is whole when all its conditions hold, so an empty list
// always is. "second_list" passes through its empty list although the first one fails, while
// "half_a_list" has a single list with one unmet condition. An upper bound of 1 already shuts out
// "past_limit". The null entry and the rules without a name, a limit or lists are skipped without
// harming the rest.
TEST_F(CustomEventLibTest, ARuleNeedsItsNameItsLimitAndOneWholeList) {
    Launch(R"({"Conditions": [
        null, {"Limit": {}, "Conditions": [[]]}, {"Name": "no_limit", "Conditions": [[]]}, {"Name": "no_lists", "Limit": {}},
        {"Name": "past_limit", "Limit": {"MaxValue": 1}, "Conditions": [[]]},
        {"Name": "half_a_list", "Limit": {}, "Conditions": [[{}, {"MinValue": 2}]]},
        {"Name": "second_list", "Limit": {}, "Conditions": [[{"MinValue": 2}], []]}]})");
    EXPECT_THAT(Sent(), ElementsAre("Firebase second_list", "Facebook, AppsFlyer second_list"));
}

TEST_F(CustomEventLibTest, ARuleFiresOnceOnTheEventThatMeetsItAndNeverAgain) {
    // The name of 41 letters is sent cut to 39, and the same rule listed twice must still fire
    // once.
    const std::string rule = RuleOf(std::string(41, 'a'), "EndGameScreen", 2);
    const std::string config = ConfigOf({rule, rule}, true);
    const std::string name(39, 'a');
    Launch(config);
    Stats->SetCumulativeLtv(1'234'567);
    Bus().Send(RoundStarted("classic"));
    Bus().Send(RoundFinished("classic", 0));
    EXPECT_THAT(Sent(), IsEmpty());

    Bus().Send(RoundStarted("classic"));
    // Only the Firebase event carries the lifetime value, and it goes out in millionths,
    // unconverted.
    EXPECT_THAT(Sent(), ElementsAre("Firebase " + name + " value=1234567 currency=USD", "Facebook, AppsFlyer " + name));
    Bus().Send(RoundStarted("classic"));
    // A fetch that ends again makes the library look at its rules anew, which must not fire them
    // again.
    Remote().EndFetch();
    EXPECT_THAT(Sent(), IsEmpty());

    const auto& library = Launch(config);
    EXPECT_THAT(Sent(), IsEmpty());
    // The three RoundStarted messages raised this counter and the single RoundFinished the other;
    // both totals survive the relaunch.
    EXPECT_EQ(library.TotalEndGame(), 3);
    EXPECT_EQ(library.TotalStartGame(), 1);
}

TEST_F(CustomEventLibTest, ARuleOwesNothingOnceItHasGoneThoughNoProviderListens) {
    // The providers keep what comes before their services may have it; one that is switched off hears nothing.
    const std::string config = ConfigOf({RuleOf("launched", "EndGameScreen", 0)});
    const auto& library = Launch(config);
    EXPECT_THAT(Sent(), ElementsAre("Firebase launched", "Facebook, AppsFlyer launched"));
    // Nothing may stay on the waiting list after the send, or the next launch would send it again.
    EXPECT_THAT(library.Data().WaitingToBeSentEvents, IsEmpty());
    Launch(config);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(CustomEventLibTest, AListenerThatFailsCostsOnlyThatRulesEvents) {
    Launch(ConfigOf({RuleOf("first", "EndGameScreen", 1), RuleOf("second", "EndGameScreen", 1)}));
    Bus().Listen([](const AnalyticsEvent& event) {
        // Thrown during the Firebase event, so the second event of "first" is never sent, while
        // "second" gets both of its own.
        if (event.EventId == "first") throw std::runtime_error("no");
    });
    Bus().Send(RoundStarted("classic"));
    // Gives the library a chance to try the failed rule again, which it must not take.
    Bus().Send(RoundStarted("classic"));
    EXPECT_THAT(Sent(), ElementsAre("Firebase first", "Firebase second", "Facebook, AppsFlyer second"));
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(R"([CEL] F. e "first")"));
}

TEST_F(CustomEventLibTest, APassThatAListenerStartsSendsNoEventTwice) {
    Launch(ConfigOf({RuleOf("first", "EndGameScreen", 1), RuleOf("second", "EndGameScreen", 1)}));
    Bus().Listen([this](const AnalyticsEvent& event) {
        // Starts a new pass over the rules while the outer one is between the two events of
        // "first". The provider check keeps this to one nested message. Each event must still go
        // out once and in order.
        if (event.EventId == "first" && event.TargetProviders == TargetProviders::Firebase)
            Bus().Send(RoundFinished("classic", 0));
    });
    Bus().Send(RoundStarted("classic"));
    EXPECT_THAT(Sent(), ElementsAre("Firebase first", "Facebook, AppsFlyer first", "Firebase second",
                                    "Facebook, AppsFlyer second"));
}

TEST_F(CustomEventLibTest, ARulesEventsGoOnlyOnceItIsMarkedOnDiskAndNotInARunThatCannotKeepIt) {
    const std::string config = ConfigOf({RuleOf("launched", "EndGameScreen", 0)});
    std::vector<bool> wasMarkedOnDisk;
    const auto& library = Launch(config);
    // Compares the record on disk with the one in memory at the moment of each send, so a mark
    // written even slightly later would show as false.
    Bus().Listen([&](const AnalyticsEvent&) {
        const auto onDisk = PreferenceFile(Options.App.PreferencesPath).Read();
        const auto stored = onDisk.find(CustomEventLib::DataKey);
        wasMarkedOnDisk.push_back(stored != onDisk.end() && std::get<std::string>(stored->second) ==
                                                                PreferenceStore::GetString(CustomEventLib::DataKey));
    });
    // The rule is marked as fired as soon as it is met, before its events have left.
    EXPECT_THAT(library.Data().TriggeredConditions, ElementsAre("launched"));
    EXPECT_THAT(Sent(), ElementsAre("Firebase launched", "Facebook, AppsFlyer launched"));
    EXPECT_THAT(wasMarkedOnDisk, ElementsAre(true, true));

    // Without its record the library would fire the rule afresh, so the silence below comes from
    // the sealed store alone.
    PreferenceStore::DeleteAll();
    Launch(config);
    PreferenceStore::Seal();  // as when the stored records have been given up on
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(CustomEventLibTest, PlayTimeSkipsStallsAndIsCheckedEveryMinute) {
    auto& library = Launch(ConfigOf({RuleOf("one_minute", "MinutesPlayed", 1)}));
    // Five frames of 3 s add only 5 s of play: a long frame counts as one second, so a stall does
    // not pass for play.
    for (int frame = 0; frame < 5; ++frame) Running().Step(TimeSpan::FromSeconds(3));
    EXPECT_EQ(library.Data().Events.at(CustomEventTrigger::SecondsPlayed), 5);

    // This brings the total to 65 s, enough for the rule, but raising the counter does not check
    // the rules by itself.
    library.IncreasePlaytime(60);
    EXPECT_THAT(Sent(), IsEmpty());
    // With the 15 s from before, 61 s of running time have passed, so the check that comes every
    // minute is due.
    Running().Step(TimeSpan::FromSeconds(46));
    EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(CustomEventLibTest, PlayTimeAtRestWritesNothingAndGoesWithTheNextWriteAndAtEveryPause) {
    const auto& library = Launch();
    // True only when the file holds exactly the record that is in memory.
    const auto isOnDisk = [this] {
        const auto onDisk = PreferenceFile(Options.App.PreferencesPath).Read();
        const auto stored = onDisk.find(CustomEventLib::DataKey);
        return stored != onDisk.end() &&
               std::get<std::string>(stored->second) == PreferenceStore::GetString(CustomEventLib::DataKey);
    };
    const auto storedSeconds = [] {
        const auto events = DataCache::LoadData<CustomEventLib::Record>(CustomEventLib::DataKey)->Events;
        const auto found = events.find(CustomEventTrigger::SecondsPlayed);
        // -1 marks a missing counter and sets it apart from a stored zero.
        return found == events.end() ? -1 : found->second;
    };
    RunFrames(2);
    const int writes = PreferenceStore::WriteCount();
    RunFor(60);
    // The minute has been counted in memory, as the next check shows, but must not cost a write of
    // its own.
    EXPECT_EQ(PreferenceStore::WriteCount() - writes, 0) << "writes in a minute at rest";
    EXPECT_EQ(library.TotalMinutesPlayed(), 1);

    // Any other change that causes a write must take the play time along.
    PreferenceStore::SetInt("other", 1);
    RunFrames(2);
    EXPECT_TRUE(isOnDisk());
    EXPECT_EQ(storedSeconds(), 60);

    RunFor(10);
    // Going to the background has to store the last 10 s, since the run may end there without
    // another write.
    Running().SendToBackground();
    EXPECT_TRUE(isOnDisk());
    EXPECT_EQ(storedSeconds(), 70);
}

TEST_F(CustomEventLibTest, EachNewDateCountsADayEvenTheSameOneAYearLater) {
    Launch();
    EXPECT_EQ(Launch().TotalDailySessions(), 1);
    // Lands on the same day and month a year later, so a comparison that leaves out the year would
    // miss the new day.
    Clock::SetNow(Clock::UtcNow().AddMonths(12));
    const auto& library = Launch();
    EXPECT_EQ(library.TotalDailySessions(), 2);
    // Sessions count every launch, three in all, while the second launch fell on a date already
    // counted.
    EXPECT_EQ(library.NumSessionsPlayedSinceInstallation(), 3);
    EXPECT_EQ(library.NumDaysSinceInstallation(), 365);
}

TEST_F(CustomEventLibTest, AClockSetBackMakesNoPlayerNewerThanTheyWere) {
    const struct {
        double daysPlayed;
        double hoursBack;
        int days;
    } cases[] = {
        {0, 60, 0},         // before the installation: no fewer days than none
        {3.5, 24 * 10, 3},  // after days of play: still as many
        {3.5, 2, 3},
    };
    for (const auto& c : cases) {
        PreferenceStore::DeleteAll();
        Launch();
        Clock::SetNow(Clock::UtcNow().AddHours(24 * c.daysPlayed));
        // Lets the library see the later date before the clock goes back; 3.5 days count as 3
        // whole ones.
        Launch();
        Clock::SetNow(Clock::UtcNow().AddHours(-c.hoursBack));
        const auto& library = Launch();
        EXPECT_EQ(library.NumDaysSinceInstallation(), c.days) << c.daysPlayed << " " << c.hoursBack;
        // A rule that asks for this many days must still be met after the clock has gone back.
        EXPECT_TRUE(Rule(Metric::DaysAfterInstall, static_cast<float>(c.days)).Check(library))
            << "nor holds back what waits for the day";
    }
}

TEST_F(CustomEventLibTest, ARecordWithABrokenDateKeepsTheRestAndAHopelessOneStartsAfresh) {
    // The date has a month 31 and cannot be read, while the counter and both lists are sound and
    // must be kept.
    DataCache::SaveString("custom_event_lib_data", R"({"WaitingToBeSentEvents": ["old", "owed"],
        "TriggeredConditions": ["old"], "Events": {"EndGame": 7}, "InstalationDate": "31.31.2020"})");
    const auto& fixed = Launch();
    EXPECT_EQ(fixed.TotalEndGame(), 7);
    // Without a readable date the installation counts from now.
    EXPECT_EQ(fixed.NumDaysSinceInstallation(), 0);
    // "old" has reached the other services, and owes the analytics service only.
    EXPECT_THAT(Sent(), ElementsAre("Firebase old", "Firebase owed", "Facebook, AppsFlyer owed"));
    EXPECT_TRUE(WasRecordFixed());
    Launch();
    EXPECT_FALSE(WasRecordFixed()) << "it was fixed once";

    // Not even the start of this record can be used, so the library begins with a first day again.
    DataCache::SaveString("custom_event_lib_data", "{");
    EXPECT_EQ(Launch().TotalDailySessions(), 1);
    EXPECT_TRUE(WasRecordFixed());
}

// When the list of fired rules is damaged or absent, nobody can tell which rules have fired, so
// all rules in the config count as fired. A lost event is preferred to a repeated one. Rules on
// the waiting list are the exception: "met" is known to be owed and is still sent. Even "{}" and
// "null" are treated this way, since a stored record, however empty, shows that this is no first
// launch.
TEST_F(CustomEventLibTest, ARecordWhoseFiredRulesCannotBeReadFiresNoKnownRuleAgainAndSaysSoOnce) {
    const struct {
        const char* stored;
        std::vector<std::string> sent;
    } cases[] = {
        {"{", {}},  // beyond repair
        {R"({"TriggeredConditions": 5, "Events": {"EndGame": 7}})", {}},
        {R"({"TriggeredConditions": ["other", 3], "Events": {"EndGame": 7}})", {}},
        {R"({"WaitingToBeSentEvents": ["met"], "TriggeredConditions": 5})",
         {"Firebase met", "Facebook, AppsFlyer met"}},
        {R"({"Events": {"EndGame": 7}})", {}},  // a list that every record has, deleted
        {R"({"TriggeredConditions": null, "Events": {"EndGame": 7}})", {}},
        {R"({"TriggeredConditions": [null], "Events": {"EndGame": 7}})", {}},
        {"{}", {}},
        {"null", {}},
    };
    // A minimum of 0 is met at once, so the rule would fire at launch if it did not count as
    // fired.
    const std::string config = ConfigOf({RuleOf("met", "EndGameScreen", 0)});
    const auto told = [this] {
        return std::ranges::count_if(Logged(LogLevel::Warning), [](const std::string& line) {
            return line.find("count as fired") != std::string::npos;
        });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        DataCache::SaveString("custom_event_lib_data", c.stored);
        // The log grows from case to case, so the warnings are compared with their number before
        // this one.
        const auto toldBefore = told();
        Launch(config);
        EXPECT_EQ(Sent(), c.sent);
        // The repaired record must have been stored: the second launch sends nothing and adds no
        // second warning.
        Launch(config);
        EXPECT_THAT(Sent(), IsEmpty());
        EXPECT_EQ(told(), toldBefore + 1);
    }
}

TEST_F(CustomEventLibTest, ACounterOfAnUnknownNameIsLeftOutAndTheRestOfTheRecordKept) {
    DataCache::SaveString(
        "custom_event_lib_data",
        Format(R"({{"Events": {{"EndGame": 7, "LevelUp": 2, "StartGame": 1}}, "InstalationDate": "{0}"}})",
               Clock::UtcNow().AddDays(-3).ToString("o")));
    const auto& library = Launch();
    EXPECT_EQ(library.TotalEndGame(), 7);
    EXPECT_EQ(library.TotalStartGame(), 1);
    EXPECT_EQ(library.NumDaysSinceInstallation(), 3);
}

TEST_F(CustomEventLibTest, ACounterOrRuleThatCannotBeReadLosesOnlyItself) {
    // Each case puts one bad value, of a wrong type, out of range or negative, beside the sound
    // EndGame counter. The last field replaces the list of fired rules, here with "old" between
    // two entries that are no names.
    const struct {
        std::string_view events;
        std::string_view fired = R"("old")";
    } damages[] = {
        {R"("LevelUp": "2")"},    {R"("LevelUp": 2.5)"},
        {R"("LevelUp": null)"},   {R"("LevelUp": true)"},
        {R"("LevelUp": 1e30)"},   {R"("StartGame": "2")"},
        {R"("StartGame": 1e30)"}, {R"("StartGame": 1)", R"(3, "old", null)"},
        {R"("StartGame": -1)"},
    };
    // EndGame stands at 7 and the rule asks for 2, so it would fire at once if the damage made the
    // library forget that "old" has fired.
    const std::string config = ConfigOf({RuleOf("old", "EndGameScreen", 2)});
    for (const auto& c : damages) {
        SCOPED_TRACE(c.events);
        DataCache::SaveString(
            "custom_event_lib_data",
            Format(R"({{"TriggeredConditions": [{0}], "Events": {{"EndGame": 7, {1}}}, "InstalationDate": "{2}"}})",
                   c.fired, c.events, Clock::UtcNow().AddDays(-3).ToString("o")));
        const auto& library = Launch(config);
        EXPECT_EQ(library.TotalEndGame(), 7);
        EXPECT_EQ(library.NumDaysSinceInstallation(), 3);
        // The counter itself may be lost, but it must not come out negative, neither from -1 nor
        // from a number too large for it.
        EXPECT_GE(library.TotalStartGame(), 0);
        EXPECT_THAT(Sent(), IsEmpty());
    }
}

}  // namespace
