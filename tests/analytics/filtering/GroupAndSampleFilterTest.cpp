#include <cmath>
#include <limits>

#include "analytics/filtering/GroupAndSampleFilter.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/contracts/attribution/CrossPromoMessages.h"
#include "support/ServiceTest.h"

namespace {

using namespace TessoraCore::Analytics;
using testing::ElementsAre;
using testing::Field;

class GroupAndSampleFilterTest : public ServiceTest {
protected:
    GroupAndSampleFilter& CreateFilter() {
        return Create<GroupAndSampleFilter>(Create<SampleFiltering>(Remote(), Bus()), Create<GroupFiltering>(Remote()));
    }
};

TEST_F(GroupAndSampleFilterTest, SampledMessagesPassWhileTheRateReachesTheDevicesThreshold) {
    const struct {
        float Threshold;
        std::string Config;
        bool Passes;
    } cases[] = {
        {0.25f, R"({"SampleRate": 0.25})", true},
        {0.25f, R"({"SampleRate": 0.249})", false},
        {0, R"({"SampleRate": 0.001})", true},
        {0, R"({"SampleRate": 0})", false},
        {1, "", true},
        {1, "not json", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Config);
        PreferenceStore::SetFloat("analytics_sample_rate", c.Threshold);
        Remote().Values["analytics_config"] = c.Config;
        const auto& filter = CreateFilter();
        EXPECT_NE(filter.ShouldFilterOut(AnalyticsEvent("sampled", true, "")), c.Passes);
        EXPECT_NE(filter.ShouldFilterOut(RoundStarted("classic")), c.Passes);
        EXPECT_FALSE(filter.ShouldFilterOut(AnalyticsEvent("unsampled")));
    }
}

TEST_F(GroupAndSampleFilterTest, TheFetchSilencesExactlyTheNamedGroupsAndReportsTheSamplingAgain) {
    const auto& properties = Record<UserProperty>();
    const auto& filter = CreateFilter();
    EXPECT_FALSE(filter.ShouldFilterOut(AnalyticsEvent("event", false, "ads")));

    Remote().Values["analytics_config"] = R"({"IgnoreGroups": ["ads", ""], "SampleRate": 0})";
    Remote().EndFetch();
    EXPECT_TRUE(filter.ShouldFilterOut(AnalyticsEvent("event", false, "ads")));
    EXPECT_TRUE(filter.ShouldFilterOut(TessoraCore::AppsFlyer::CrossPromoStoreEvent("app", "campaign", "ads", "")));
    EXPECT_FALSE(filter.ShouldFilterOut(AnalyticsEvent("event", false, "Ads")));
    EXPECT_FALSE(filter.ShouldFilterOut(AnalyticsEvent("event", false, "")));
    EXPECT_THAT(properties, ElementsAre(Field(&UserProperty::Value, "True"), Field(&UserProperty::Value, "False")));
}

TEST_F(GroupAndSampleFilterTest, TheThresholdIsDrawnOnce) {
    const float drawn = Create<SampleFiltering>(Remote(), Bus()).DeviceSamplingThreshold();
    EXPECT_NEAR(drawn * 1000, std::round(drawn * 1000), 1e-3);
    Options.Seed = 2;
    Restart();
    EXPECT_EQ(Create<SampleFiltering>(Remote(), Bus()).DeviceSamplingThreshold(), drawn);
}

TEST_F(GroupAndSampleFilterTest, AStoredThresholdThatIsNoNumberFrom0To1IsSetAsideAndDrawnAnew) {
    for (const float stored : {-1.0F, 1.5F, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        SCOPED_TRACE(stored);
        PreferenceStore::DeleteAll();
        PreferenceStore::SetFloat("analytics_sample_rate", stored);
        const float threshold = Create<SampleFiltering>(Remote(), Bus()).DeviceSamplingThreshold();
        EXPECT_GE(threshold, 0);
        EXPECT_LE(threshold, 1);
        EXPECT_EQ(PreferenceStore::GetFloat("analytics_sample_rate", -1), threshold);
        EXPECT_TRUE(PreferenceStore::HasKey("analytics_sample_rate.damaged-1"));
    }
}

}  // namespace
