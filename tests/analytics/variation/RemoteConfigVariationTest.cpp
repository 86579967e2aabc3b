/*
 * Checks that a remote-config variant goes out as an analytics event once, when it is new, and as
 * a user property again after a restart. The tests set the variant in Remote().Values, end a
 * fetch, and run frames so that the mark in the preferences can reach the disk before the event is
 * sent. Restart carries that mark into another run, where it decides whether the variant is still
 * new. The last test stands apart and covers how StepIdLong builds and refuses step ids.
 */
#include <algorithm>

#include "analytics/variation/RemoteConfigVariation.h"
#include "analytics/variation/StepIdLong.h"
#include "engine/storage/PreferenceFile.h"
#include "engine/storage/PreferenceStore.h"
#include "support/AnalyticsProvider.h"
#include "support/AnalyticsText.h"
#include "support/ServiceTest.h"

namespace {

using namespace Tessora::AnalyticsSystem;
using namespace TessoraCore::Analytics;
using testing::ElementsAre;
using testing::Field;

using RemoteConfigVariationTest = ServiceTest;

TEST_F(RemoteConfigVariationTest, EachNewVariantIsAnEventAndEachReadingAProperty) {
    auto& events = Record<AnalyticsEvent>();
    AnnounceAnalyticsProvider(Bus());
    // No variation_id is set yet, so the first variant read is "0". It is reported as rcid_0
    // before the fetch brings 3.
    Create<RemoteConfigVariation>(Remote(), Bus());
    Remote().Values["variation_id"] = "3";
    Remote().EndFetch();
    RunFrames(4);  // each once its mark is on disk
    EXPECT_THAT(TakeLines(events), ElementsAre("Firebase rcid_0", "Firebase rcid_3"));

    Restart();
    AnnounceAnalyticsProvider(Bus());
    const auto& laterEvents = Record<AnalyticsEvent>();
    const auto& properties = Record<UserProperty>();
    // Set before the module is created, so that its first reading already matches the stored mark.
    Remote().Values["variation_id"] = "3";
    Create<RemoteConfigVariation>(Remote(), Bus());
    RunFrames(2);
    EXPECT_TRUE(laterEvents.empty());
    EXPECT_THAT(properties, ElementsAre(Field(&UserProperty::Value, "rcid_3")));
}

TEST_F(RemoteConfigVariationTest, EachVariantIsMarkedAsSentInItsOrderOnlyOnceTheProviderListens) {
    Create<RemoteConfigVariation>(Remote(), Bus());
    // The second "3" repeats the variant before it and must add nothing: three fetches after the
    // initial 0 give the events 0, 3 and 5.
    for (const char* variant : {"3", "3", "5"}) {
        Remote().Values["variation_id"] = variant;
        Remote().EndFetch();
    }
    // Three minutes are longer than the bus keeps a message, so the variants heard below were held
    // back by the module itself and not replayed by the bus.
    Running().Step(TimeSpan::FromMinutes(3));
    Bus().Send(AnalyticsEvent("later"));  // the bus keeps what came within two minutes of it

    const auto heard = StartAnalyticsProvider(Bus());
    RunFrames(7);  // each once its mark is on disk
    EXPECT_THAT(TakeLines(*heard),
                ElementsAre("Firebase later", "Firebase rcid_0", "Firebase rcid_3", "Firebase rcid_5"));

    Restart();
    AnnounceAnalyticsProvider(Bus());
    const auto& events = Record<AnalyticsEvent>();
    Remote().Values["variation_id"] = "5";
    Create<RemoteConfigVariation>(Remote(), Bus());
    RunFrames(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(RemoteConfigVariationTest, AVariantIsSentOnlyOnceItsMarkIsOnDiskAndNotInARunThatCannotKeepIt) {
    AnnounceAnalyticsProvider(Bus());
    std::vector<PreferenceFile::Entries> onDiskAtTheSend;
    // Reads the file at the moment of the event. Asking PreferenceStore would not show whether the
    // mark had been written yet.
    Bus().Listen(
        [&](const AnalyticsEvent&) { onDiskAtTheSend.push_back(PreferenceFile(Options.App.PreferencesPath).Read()); });
    Create<RemoteConfigVariation>(Remote(), Bus());
    RunFrames(2);
    ASSERT_THAT(onDiskAtTheSend, testing::SizeIs(1));
    EXPECT_EQ(std::get<std::string>(onDiskAtTheSend[0].at("remote_config_variant")), "0");

    PreferenceStore::Seal();  // as when the stored records have been given up on
    Remote().Values["variation_id"] = "3";
    Remote().EndFetch();
    RunFrames(3);
    // Still the one entry from before the seal: variant 3 cannot be marked, so its event is
    // withheld.
    EXPECT_THAT(onDiskAtTheSend, testing::SizeIs(1));
}

TEST_F(RemoteConfigVariationTest, AMarkThatIsThereButCannotBeReadCountsAsSetAndIsToldOnce) {
    // The count runs on across restarts, so each case below compares it with the count it began
    // with.
    const auto told = [this] {
        return std::ranges::count_if(Logged(LogLevel::Warning), [](const std::string& line) {
            return line.find("\"remote_config_variant\" cannot be read") != std::string::npos;
        });
    };
    // The mark is a string, so the numbers have the wrong type. In the UTF-8 case \xC3 opens a
    // two-byte sequence that \x28 cannot continue. The NUL case passes the length 2, as the
    // literal alone would end at "3".
    const std::pair<const char*, PreferenceFile::Value> cases[] = {
        {"a number", std::int64_t(3)},
        {"beyond an int", std::int64_t(1) << 32},  // which the store sets aside
        {"a fraction", 3.0f},
        {"empty", std::string()},
        {"not UTF-8", std::string("\xC3\x28")},
        {"a NUL", std::string("3\0", 2)},
        {"10 MB", std::string(10'000'000, '3')},
    };
    for (const auto& [label, stored] : cases) {
        SCOPED_TRACE(label);
        // Quit comes first so that the file is replaced between two runs and not underneath an
        // open store.
        Quit();
        PreferenceFile(Options.App.PreferencesPath).Write({{"remote_config_variant", stored}});
        Restart();
        const auto toldBefore = told();
        // The first launch meets the unreadable mark, the second meets what the first left in its
        // place. Neither may send the variant.
        for (int launch = 0; launch < 2; ++launch) {
            if (launch > 0) Restart();
            AnnounceAnalyticsProvider(Bus());
            const auto& events = Record<AnalyticsEvent>();
            Remote().Values["variation_id"] = "3";
            Create<RemoteConfigVariation>(Remote(), Bus());
            RunFrames(2);
            EXPECT_TRUE(events.empty()) << launch;
        }
        EXPECT_EQ(told(), toldBefore + 1);
        // The current variant has replaced the unreadable value, which is why two launches add a
        // single warning.
        EXPECT_EQ(PreferenceStore::GetString("remote_config_variant"), "3");
    }
}

TEST(StepIdLong, NamesOnlyItsOwnSteps) {
    // The step takes the place of {0}, so 5 gives "games_5". 6 is not among the possible values
    // and is refused.
    const StepIdLong steps{.idTemplate = "games_{0}", .possibleValues = {1, 5, 10}};
    EXPECT_EQ(steps.Get(5), "games_5");
    EXPECT_FALSE(steps.TrySend(6));
}

}  // namespace
