#include <map>

#include "app/PlayTest.h"

namespace {

using namespace testing;

class GroupEventsInTheApp : public PlayTest {
protected:
    /// The types of the journalled events, in the order in which they happened.
    std::vector<std::string> EventTypes() const {
        std::multimap<std::int64_t, std::string> byTime;
        for (const Json& post : Journalled("group_events", "post")) {
            const Json body = Json::parse(post["body"].get<std::string>());
            for (const auto& type : body["events"].items()) {
                for (const Json& event : type.value()) byTime.emplace(event["timestamp"], type.key());
            }
        }
        std::vector<std::string> types;
        for (const auto& [time, type] : byTime) types.push_back(type);
        return types;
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

TEST_F(GroupEventsInTheApp, WithKeysAndNoHostTellOfThePlayInTheJournal) {
    WriteSettings(
        {{"group_events.production.api_key", "secret-api"}, {"group_events.production.hmac_key", "secret-hmac"}});
    SitDown();
    Do("play-hands 1\nwait 11");
    std::vector<std::string> types = EventTypes();
    std::erase(types, "attribution");
    EXPECT_THAT(types, ElementsAre("init", "client_init_extended", "client_init", "match_start", "match"));

    Relaunch();
    Do("wait 6");
    EXPECT_THAT(EventTypes(), Contains("session").Times(1));
    EXPECT_THAT(Json(JournalOf()).dump() + Join("\n", Logged(LogLevel::Info)), Not(HasSubstr("secret-")));
}
