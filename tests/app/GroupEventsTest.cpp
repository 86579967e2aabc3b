/*
 * Checks which events a game produces for the group's service and for analytics, and in what
 * order. Both kinds are read back from the journal into timelines, which map a millisecond to a
 * short text such as "ad_revenue Mrec", so that they can be merged and compared as one list. The
 * keys are written to the settings before the app starts; as shipped, nothing is posted.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/PlayTest.h"
#include "base/text/Strings.h"

namespace {

using namespace testing;

class GroupEventsInTheApp : public PlayTest {
protected:
    /// Events by the millisecond in which they happened.
    using Timeline = std::multimap<std::int64_t, std::string>;

    void SetKeys() const {
        WriteSettings(
            {{"group_events.production.api_key", "secret-api"}, {"group_events.production.hmac_key", "secret-hmac"}});
    }

    /// Each event's type, followed by its kind of ad if it has one.
    Timeline GroupEvents() const {
        Timeline events;
        for (const Json& post : Journalled("group_events", "post")) {
            // The body is JSON kept as a string inside the journal's own JSON, hence the second
            // parse. Its "events" member maps each type to an array of events.
            const Json body = Json::parse(post["body"].get<std::string>());
            for (const auto& type : body["events"].items()) {
                for (const Json& event : type.value()) {
                    events.emplace(event["timestamp"], Describe(type.key(), event, {"ad_type"}));
                }
            }
        }
        return events;
    }

    /// Each event's name, followed by its kind of ad and its step if it has them.
    Timeline AnalyticsEvents() const {
        Timeline events;
        for (const Json& entry : JournalOf("analytics")) {
            if (entry["call"] != "log_event") continue;
            const DateTime time = DateTime::Parse(entry["time"].get<std::string>()).ToUniversalTime();
            const Json& event = entry["details"];
            // A tick is 100 nanoseconds, so 50,000 ticks become 5 milliseconds. This key has to
            // count from the same origin as the "timestamp" of the group's events, or the merged
            // timeline would not show the order of play.
            events.emplace(time.Ticks() / TimeSpan::TicksPerMillisecond,
                           Describe(event["name"], event["parameters"], {"type", "event"}));
        }
        return events;
    }

    static std::vector<std::string> InOrder(const Timeline& timeline) {
        std::vector<std::string> events;
        // A multimap runs by ascending key and keeps equal keys in the order of insertion, so
        // events of the same millisecond do not change places.
        for (const auto& [time, event] : timeline) events.push_back(event);
        return events;
    }

private:
    static std::string Describe(std::string name, const Json& members, std::initializer_list<const char*> shown) {
        // Members are added in the order of the list, and absent ones are skipped: "tk_ads" with
        // type "interstitial" and event "show" becomes "tk_ads interstitial show". A member that
        // is present must be a string, or get throws.
        for (const char* member : shown) {
            if (members.contains(member)) name += " " + members[member].get<std::string>();
        }
        return name;
    }
};

}  // namespace

TEST_F(GroupEventsInTheApp, AreOffAsShipped) {
    SitDown();
    Do("wait 6");
    Quit();
    EXPECT_THAT(JournalOf("group_events"), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(Options.App.PersistentDataPath / "Wendrix.data"));
}

TEST_F(GroupEventsInTheApp, WithKeysAndNoHostAWholeGameIsInTheJournalInOrder) {
    SetKeys();
    SitDown("tester");
    Do("play-hands 1");
    EuchreGame::Round& round = CurrentGame().MutableCurrentRound();
    round.BiddersScore = round.DefendersScore = 9;  // so that the next hand decides
    Do("play-games 1\nuntil NextGame\nwait 6");

    const std::vector<std::string> expected{
        "init",
        "client_init",
        "tk_game start",
        "match_start",
        // Between the hands.
        "match",
        "tk_round finish",
        "tk_ads medium_rect show",
        "ad_revenue Mrec",
        "tk_ads interstitial show",
        "ad_revenue Interstitial",
        "tk_ads interstitial close",
        // The last hand is no "match".
        "tk_game finish",
        "tk_ads medium_rect show",
        "ad_revenue Mrec",
    };
    Timeline all = AnalyticsEvents();
    // Inserted after the analytics events, so within one millisecond those come first.
    for (const auto& event : GroupEvents()) all.insert(event);
    std::vector<std::string> events = InOrder(all);
    EXPECT_THAT(events, Contains("ad_revenue Footer"));     // the banner pays by the clock, not by the play
    EXPECT_THAT(events, Contains("client_init_extended"));  // it races "client_init", which is filled on a worker
    // Drops texts that are not in the expected list but keeps every repeat of those that are. A
    // second "match", for example, would remain and make the lists differ.
    std::erase_if(events, [&](const std::string& event) { return std::ranges::count(expected, event) == 0; });
    EXPECT_EQ(events, expected);

    EXPECT_THAT(Journalled("ads", "ShowInterstitial"), SizeIs(1));
    EXPECT_THAT(Journalled("crash_reporter", "log_exception"), IsEmpty());
    // Both keys begin with "secret-", so searching for this prefix covers the two of them, in the
    // journal and in the info log.
    EXPECT_THAT(Json(JournalOf()).dump() + Join("\n", Logged(LogLevel::Info)), Not(HasSubstr("secret-")));
}

TEST_F(GroupEventsInTheApp, WhatAQuitLeavesUnsentGoesWithTheNextLaunch) {
    SetKeys();
    SitDown();
    Do("wait 1");
    EXPECT_THAT(InOrder(GroupEvents()), ElementsAre("init", "client_init"));

    // The first run ends with events still waiting; the six seconds after the new launch give them
    // time to be posted.
    Relaunch();
    Do("wait 6");
    EXPECT_THAT(InOrder(GroupEvents()), IsSupersetOf({"client_init_extended", "attribution", "match_start"}));
    EXPECT_THAT(InOrder(GroupEvents()), Contains("session").Times(1));
}
