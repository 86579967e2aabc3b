#include "analytics/variation/RemoteConfigVariation.h"
#include "analytics/variation/StepIdLong.h"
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
    Create<RemoteConfigVariation>(Remote(), Bus());
    Remote().Values["variation_id"] = "3";
    Remote().EndFetch();
    EXPECT_THAT(TakeLines(events), ElementsAre("Firebase rcid_0", "Firebase rcid_3"));

    Restart();
    const auto& laterEvents = Record<AnalyticsEvent>();
    const auto& properties = Record<UserProperty>();
    Remote().Values["variation_id"] = "3";
    Create<RemoteConfigVariation>(Remote(), Bus());
    EXPECT_TRUE(laterEvents.empty());
    EXPECT_THAT(properties, ElementsAre(Field(&UserProperty::Value, "rcid_3")));
}

TEST(StepIdLong, NamesOnlyItsOwnSteps) {
    const StepIdLong steps{.idTemplate = "games_{0}", .possibleValues = {1, 5, 10}};
    EXPECT_EQ(steps.Get(5), "games_5");
    EXPECT_FALSE(steps.TrySend(6));
}

}  // namespace
