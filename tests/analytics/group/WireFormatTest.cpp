/*
 * Pins the exact text of two formats: the request body built from a package of events, and the
 * queue text that holds events between runs. Bodies are compared byte for byte, so member order
 * and spacing count as much as values. The queue tests write an event out and read it back, then
 * feed in damaged elements and damaged text to see which events survive. The reader is handed a
 * pair of keys, because the text it writes holds none.
 */
#include <gmock/gmock.h>

#include "analytics/group/client/Package.h"
#include "analytics/group/client/QueueFile.h"
#include "base/json/Json.h"

namespace {

using namespace Farrowby;
using testing::ElementsAre;

const EnvironmentProperties Keys{"api", "hmac"};
const std::string Ids = R"({"user_id":"u1","session_id":"s1"})";

// Ticks are divided by 10,000 and the rest is cut off: 638712864078909999 becomes 63871286407890,
// not 63871286407891. The age is the difference from the event's own time, here 7890.
TEST(GroupPackage, HasTheLayoutThatTheServiceExpects) {
    const Package package = {{Ids, "match",
                              R"({"game_mode":"Default","level_index":3,"score":5,"user_engagement_time_ms":61000})",
                              Keys, 638712864000000000}};
    EXPECT_EQ(BuildBody(package, std::nullopt, DateTime::FromTicks(638712864078909999), WendrixLogger()),
              R"({"global_parameters":{"timestamp":63871286407890,"user_id":"u1","session_id":"s1"},"events":{"match":)"
              R"([{"timestamp":63871286400000,"event_age":7890,"game_mode":"Default","level_index":3,"score":5,)"
              R"("user_engagement_time_ms":61000}]}})");
}

// The two "match" events share one array in their given order, although "ad\"revenue" came between
// them and is written first. Passing "u2" replaces the "u1" of the identifiers. An event whose
// JSON is "{ \n}" or "{}" must end right after its age, as a comma there would make the body
// invalid.
TEST(GroupPackage, GroupsByTypeAndClosesEventsWithoutMembers) {
    const Package package = {{Ids, "match", R"( {"n":1})", Keys, 10'000},
                             {Ids, "ad\"revenue", "{ \n}", Keys, 20'000},
                             {Ids, "match", "{}", Keys, 30'000}};
    EXPECT_EQ(BuildBody(package, "u2", DateTime::FromTicks(50'000), WendrixLogger()),
              R"({"global_parameters":{"timestamp":5,"user_id":"u2","session_id":"s1"},"events":{"ad\"revenue":)"
              R"([{"timestamp":2,"event_age":3}],"match":[{"timestamp":1,"event_age":4,"n":1},)"
              R"({"timestamp":3,"event_age":2}]}})");
}

TEST(GroupQueueFile, HoldsEverythingButTheKeys) {
    // The time ends in 1 and lies above 2^53, so a detour through a double would lose that last
    // digit and the round trip would fail.
    const QueuedEvent event{"{}", "match", R"({"n":1})", Keys, 638712864000000001};
    const std::string text = QueueFile::Serialize({&event, 1});
    EXPECT_EQ(text,
              R"([{"globalParametersJson":"{}","type":"match","json":"{\"n\":1}","timeCreated":638712864000000001}])");
    EXPECT_THAT(QueueFile::Deserialize(text, Keys).events, ElementsAre(event));
    EXPECT_EQ(QueueFile::Serialize({}), "[]");

    // A queue that grew while the service was out of reach is longer than any text from outside may be.
    const std::string element = text.substr(1, text.size() - 2);
    // One element more than fits into MaxJsonBytes, so the elements alone exceed the limit even
    // before the commas are counted.
    const std::size_t count = MaxJsonBytes / element.size() + 1;
    std::string longQueue = "[" + element;
    for (std::size_t i = 1; i < count; ++i) longQueue += "," + element;
    longQueue += "]";
    EXPECT_EQ(QueueFile::Deserialize(longQueue, Keys).events.size(), count);
}

/// A sound element, in which the given members come last and so prevail.
std::string ElementWith(std::string_view members) {
    return R"({"globalParametersJson":"{}","type":"t","json":"{}","timeCreated":5,)" + std::string(members) + "}";
}

TEST(GroupQueueFile, DropsWhatCouldNeverBeSentAndCountsIt) {
    for (const std::string_view damage :
         {R"("json":null)", R"("json":"no brace")", R"("json":"x{")", R"("json":"{\"a\":1}]}}junk")",
          R"("json":"{\"a\":x}")", R"("json":"[{}]")", R"("type":3)", R"("globalParametersJson":{})",
          R"("globalParametersJson":"")", R"("globalParametersJson":"{\"user_id\":\"u\"}}")", R"("timeCreated":"5")",
          R"("timeCreated":-9e99)", R"("timeCreated":9e99)"}) {
        // Each text is valid JSON with four elements: the damaged one, a number, an empty object
        // and a sound one. Three are therefore dropped and isDamaged stays false, since that flag
        // speaks of the text and not of its elements.
        const auto contents =
            QueueFile::Deserialize("[" + ElementWith(damage) + ",7,{}," + ElementWith(R"("type":"sound")") + "]", Keys);
        EXPECT_THAT(contents.events, ElementsAre(testing::Field(&QueuedEvent::type, "sound"))) << damage;
        EXPECT_EQ(contents.droppedCount, 3u) << damage;
        EXPECT_FALSE(contents.isDamaged) << damage;
    }
    // An object at the top level yields no events, even when its value is a sound element.
    EXPECT_THAT(QueueFile::Deserialize(R"({"a":)" + ElementWith(R"("n":1)") + "}", Keys).events, testing::IsEmpty());
}

// In broken text the reader still finds elements one by one. An element that was begun but not
// closed counts as lost: cutting "c" after 40 characters gives one dropped, and leaving out the
// brace of "a" loses "a" but not "b". Stray characters set isDamaged without adding to the count,
// and so does an empty text.
TEST(GroupQueueFile, KeepsEveryWholeElementAroundDamagedTextAndCountsWhatIsLost) {
    const std::string a = ElementWith(R"("type":"a")");
    const std::string b = ElementWith(R"("type":"b")");
    const std::string c = ElementWith(R"("type":"c")");
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> kept;
        std::size_t droppedCount;
    } cases[] = {
        {"a brace too many", "[" + a + "}," + b + "," + c + "]", {"a", "b", "c"}, 0},
        {"garbage between elements", "[" + a + "," + b + R"( x7{ "q" )" + c + "]", {"a", "b", "c"}, 0},
        {"cut short", "[" + a + "," + b + "," + c.substr(0, 40), {"a", "b"}, 1},
        {"a brace too few", "[" + a.substr(0, a.size() - 1) + "," + b + "," + c + "]", {"b", "c"}, 1},
        {"the last brace too few", "[" + a + "," + b + "," + c.substr(0, c.size() - 1) + "]", {"a", "b"}, 1},
        {"garbage after the end", "[" + a + "]]", {"a"}, 0},
        {"no element at all", "\x01garbage", {}, 0},
        {"nothing", "", {}, 0},
    };
    for (const auto& damaged : cases) {
        const auto contents = QueueFile::Deserialize(damaged.text, Keys);
        std::vector<std::string> kept;
        for (const QueuedEvent& event : contents.events) kept.push_back(event.type);
        EXPECT_EQ(kept, damaged.kept) << damaged.what;
        EXPECT_EQ(contents.droppedCount, damaged.droppedCount) << damaged.what;
        EXPECT_TRUE(contents.isDamaged) << damaged.what;
    }
    for (const std::string& sound : {std::string("[]"), " [\n" + a + " ]\n"}) {
        EXPECT_FALSE(QueueFile::Deserialize(sound, Keys).isDamaged) << sound;
    }
}

TEST(GroupQueueFile, TakesKeysOnlyAsAPairAndOnlyOneLabel) {
    // Stored keys replace the given ones only as a whole. A missing hmacKey, or an apiKey that is
    // empty or holds a dot, slash or line break, brings back both given keys, so "h" is not paired
    // with "api". The event itself is kept.
    const std::pair<std::string_view, EnvironmentProperties> cases[] = {
        {R"("apiKey":"Old-1","hmacKey":"h")", {"Old-1", "h"}},
        {R"("apiKey":"old")", Keys},
        {R"("apiKey":"elsewhere.example/","hmacKey":"h")", Keys},
        {R"("apiKey":"a\r\nb","hmacKey":"h")", Keys},
        {R"("apiKey":"","hmacKey":"h")", Keys},
    };
    for (const auto& [members, keys] : cases) {
        EXPECT_EQ(QueueFile::Deserialize("[" + ElementWith(members) + "]", Keys).events.at(0).keys, keys) << members;
    }
}

}  // namespace
