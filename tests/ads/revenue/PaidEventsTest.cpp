/*
 * Checks how ad payments are summed by several aggregators, stored and sent as analytics or
 * purchase events once a threshold or a count is reached. Payments travel over the bus to the
 * controller, which is built from the remote parameters, and from there to the aggregators that
 * these enable. Sums are stored between payments, partly in the data cache and partly in a binary
 * file, so that a killed run loses nothing. Many tests therefore relaunch, damage the stored data
 * or block writing, and then compare what is sent with what is left on disk.
 */
#include <algorithm>
#include <array>

#include "ads/revenue/PaidEventsAggregatorController.h"
#include "ads/revenue/aggregators/Inter25Files.h"
#include "ads/statistics/AdsStats.h"
#include "base/Files.h"
#include "base/text/Format.h"
#include "core/storage/DataCache.h"
#include "engine/storage/PreferenceFile.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/contracts/ads/AdMessages.h"
#include "framework/contracts/deleteaccount/LocalDataWiped.h"
#include "framework/contracts/facebook/LogPurchase.h"
#include "support/AnalyticsText.h"
#include "support/FileSizeLimit.h"
#include "support/ServiceTest.h"

namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators {
namespace {

using namespace std::string_literals;
using enum AdType;
using TessoraCore::Analytics::AnalyticsEvent;
using TessoraCore::Facebook::LogPurchase;
using TessoraCore::GlobalEvents::OnApplicationQuit;
using TessoraCore::Mediator::LogException;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

// Passes on the lifetime value summed by AdsStats and answers the other questions with zero or an
// empty string. It keeps a reference, so the stats have to outlive it.
class LtvOfStats final : public TessoraCore::CustomEventsLib::ICustomEventLib {
public:
    explicit LtvOfStats(const AdsStats& stats) : _stats(stats) {}

    std::int64_t CumulativeLtv() const override { return _stats.CumulativeLtv(); }

    int NumDaysSinceInstallation() const override { return 0; }
    std::int64_t TotalDailySessions() const override { return 0; }
    std::int64_t TotalMinutesPlayed() const override { return 0; }
    std::int64_t NumSessionsPlayedSinceInstallation() const override { return 0; }
    std::int64_t TotalStartGame() const override { return 0; }
    std::int64_t TotalEndGame() const override { return 0; }
    float InterstitialRatio() const override { return 0; }
    float AllAdsRatio() const override { return 0; }
    std::string DataId() const override { return {}; }

private:
    const AdsStats& _stats;
};

class PaidEventsTest : public PhoneServiceTest {  // with the phone, which tells the player of a full disk
protected:
    /// The old run gets no quit message, as when it is killed.
    void Relaunch(std::string parameters = {}) {
        // The parameters are set between the restart and the creation of the modules, since the
        // controller takes its aggregators from them when it is created. Stored sums survive the
        // restart, which is what many of the tests rely on.
        Restart();
        Remote().Values["ad_revenue_params"] = std::move(parameters);
        CreateModules();
    }

    // The recorders come first, so that errors reported while the modules load their stored data
    // are caught. Stats has to exist before the controller, whose lifetime value reads from it.
    void CreateModules() {
        _events = &Record<AnalyticsEvent>();
        Errors = &Record<LogException>();
        Stats = &Create<AdsStats>(Bus());
        Controller = &Create<PaidEventsAggregatorController>(Remote(), Bus(), Create<LtvOfStats>(*Stats));
    }

    // Sends one message per payment and not a single sum, because the aggregators count payments
    // as well as money. With the default adapter the network is reported as "Alpha".
    void Pay(AdType type, std::int64_t micros, std::string adapter = "com.example.Alpha", int times = 1) {
        while (times-- > 0) Bus().Send(TessoraCore::Ads::AdPaid(type, micros, adapter, "unit", "USD"));
    }

    /// Once the frame's end has written what the aggregators cleared, and so let them send.
    std::vector<std::string> Sent() {
        RunFrames(2);
        return TakeLines(*_events);
    }
    static std::filesystem::path File(std::string_view name) { return Application::Facts().PersistentDataPath / name; }

    static Inter25Values Saved() {
        Inter25Values values;
        ReadInter25(ReadFile(File("inter25.dat")), values);
        return values;
    }

    // Null until CreateModules has run; each relaunch points them at the objects of the new run,
    // so references taken before it should not be used afterwards.
    const std::vector<LogException>* Errors = nullptr;
    AdsStats* Stats = nullptr;
    PaidEventsAggregatorController* Controller = nullptr;

private:
    std::vector<AnalyticsEvent>* _events = nullptr;
};

// A threshold of 1000 dollars keeps the general revenue event out of the way, so that what is sent
// comes from Inter25 alone.
constexpr auto OnlyInter25 = R"({"FirebaseThreshold": 1000, "EnabledAggregators": ["Inter25"]})";

// Builds one 17-byte record: the amount, low byte first and filled up with zeros to 16 bytes, then
// one byte that tells whether it was an interstitial.
std::string LegacyRecord(std::string micros, bool isInterstitial) {
    micros.resize(16);
    return micros + static_cast<char>(isInterstitial);
}

// The first run reaches 80,000 micros and sends nothing. The second adds 30,000 and sends 110,000,
// so the sum outlived the kill. Networks are grouped by the last part of the adapter's name, so
// "one.Zeta" and "other.Zeta" make 70,000 together, and an empty name becomes "unknown". The
// stored record is gone after sending.
TEST_F(PaidEventsTest, TheTotalOutlastsAKillAndIsSentWithTypesThenNetworks) {
    Relaunch();
    Pay(Rewarded, 40'000, "one.Zeta");
    Pay(Footer, 40'000, "");
    EXPECT_THAT(Sent(), IsEmpty());

    Relaunch();
    Pay(Rewarded, 30'000, "other.Zeta");
    EXPECT_THAT(Sent(), ElementsAre("Firebase ad_revenue_agg valuemicros=110000 rewarded_video=70000 banner=40000 "
                                    "Zeta=70000 unknown=40000"));
    EXPECT_FALSE(DataCache::HasData("ad_revenue_agg"));
    EXPECT_EQ(Stats->CumulativeLtv(), 110'000);
}

// Both thresholds are 0.01 dollars, or 10,000 micros, and both counts are 2. After one payment of
// 6,000 nothing is due; the second brings 12,000 and a count of 2, so all four aggregators send in
// the same step.
TEST_F(PaidEventsTest, EachRevenueEventGoesOnlyOnceItsClearedCountIsOnDisk) {
    Relaunch(R"({"EnabledAggregators": [1, 2, 3], "FirebaseThreshold": 0.01, "FbAggregatorThreshold": 0.01,
                 "Inter25TriggerCount": 2, "InterLtvTriggerCount": 2})");
    // What a kill at the moment of each send would leave on disk for the next launch to send again.
    std::vector<std::string> leftOnDisk;
    const auto noteTheDisk = [&](const std::string& sent) {
        // Reads the preference file itself, because values held in memory would not show what a
        // killed run leaves behind.
        const auto onDisk = PreferenceFile(Options.App.PreferencesPath).Read();
        // Links each event to the record that must be cleared before it goes. The last branch is
        // for Inter25, which keeps its values in its own file.
        const bool isLeft = sent == "log_purchase"        ? onDisk.contains("fb_ad_revenue_agg")
                            : sent == "ad_revenue_agg"    ? onDisk.contains("ad_revenue_agg")
                            : sent == "inter10_shown_ltv" ? onDisk.contains("inter_based_ltv_sender_data")
                                                          : Saved().Triggers != 0;
        if (isLeft) leftOnDisk.push_back(sent);
    };
    Bus().Listen([&](const AnalyticsEvent& event) { noteTheDisk(event.EventId); });
    Bus().Listen([&](const LogPurchase&) { noteTheDisk("log_purchase"); });
    const auto& purchases = Record<LogPurchase>();

    Pay(Interstitial, 6'000);
    EXPECT_THAT(Sent(), IsEmpty()) << "and the first count is on disk";
    Pay(Interstitial, 6'000);
    EXPECT_THAT(Sent(), UnorderedElementsAre(HasSubstr("ad_revenue_agg"), HasSubstr("tk_inter25_last24hr"),
                                             HasSubstr("Firebase inter10_shown_ltv"),
                                             HasSubstr("AppsFlyer inter10_shown_ltv")));
    EXPECT_EQ(purchases.size(), 1U);
    EXPECT_THAT(leftOnDisk, IsEmpty());
}

// With a trigger count of 1 the first payment is already due, but the file cannot be written, so
// the event is held back and its values are kept. The next payment can be written, and the event
// carries both: 0.003 + 0.001 = 0.004 dollars. Sending without the cleared file would report the
// same money again after a kill.
TEST_F(PaidEventsTest, Inter25WaitsWithItsValuesWhileTheirClearingCannotBeWritten) {
    Relaunch(R"({"FirebaseThreshold": 1000, "EnabledAggregators": [2], "Inter25TriggerCount": 1})");
    {
        const FileSizeLimit full(0);
        Pay(Interstitial, 3'000);
    }
    EXPECT_THAT(Sent(), IsEmpty());
    Pay(Footer, 1'000);
    EXPECT_THAT(Sent(), ElementsAre("Firebase tk_inter25_last24hr value=0.004 currency=USD"));
    EXPECT_EQ(Saved().Triggers, 0);
}

// The payment is made before there is a controller and must still reach it. On quitting, the 5,000
// micros go out although they are below the threshold. The second quit sends nothing, which shows
// that the sent sum was cleared on disk as well.
TEST_F(PaidEventsTest, QuittingSendsWhatIsHeldOnceEvenIfPaidBeforeTheControllerExisted) {
    Pay(Mrec, 5000);
    CreateModules();
    Bus().Send(OnApplicationQuit());
    EXPECT_THAT(Sent(), ElementsAre("Firebase ad_revenue_agg valuemicros=5000 medium_rect=5000 Alpha=5000"));

    Relaunch();
    Bus().Send(OnApplicationQuit());
    EXPECT_THAT(Sent(), IsEmpty());
}

// The limit is 2,007,000 micros: 2,006,999 must not send, and one more must, since reaching the
// threshold is enough. Rounding the product up would move the limit to 2,007,001 and the second
// payment would fall short.
TEST_F(PaidEventsTest, AThresholdIsReachedExactly) {
    Relaunch(R"({"FirebaseThreshold": 2.007})");  // as doubles, 2.007 times a million is a little more than 2007000
    Pay(Footer, 2'006'999);
    EXPECT_THAT(Sent(), IsEmpty());
    Pay(Footer, 1);
    EXPECT_EQ(Sent().size(), 1U);
}

// The parameters name two aggregators, but three are registered: the general one comes first
// without being named, and the lifetime value is last although the list puts it first. A footer
// payment does not count as an interstitial. Each payment of 0.25 dollars goes over the general
// threshold by itself, hence nine events, and the tenth gives 10 × 0.25 = 2.5.
TEST_F(PaidEventsTest, TheLifetimeValueIncludesTheTenthInterstitialAndComesLast) {
    Relaunch(R"({"EnabledAggregators": [3, 1]})");
    const auto aggregators = Controller->RegisteredAggregators();
    ASSERT_EQ(aggregators.size(), 3U);
    EXPECT_THAT(aggregators[0]->PrintData(), HasSubstr("PerNetwork"));
    EXPECT_EQ(aggregators[1]->PrintData(), "{\n    \"TotalMicros\": 0\n}");

    Pay(Footer, 0);
    Pay(Interstitial, 250'000, "Alpha", 9);
    EXPECT_EQ(DataCache::LoadString("inter_based_ltv_sender_data"), R"({"InterstitialCount":9})");
    EXPECT_EQ(Sent().size(), 9U);
    Pay(Interstitial, 250'000);
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("ad_revenue_agg"), "Firebase inter10_shown_ltv value=2.5 currency=USD",
                                    "AppsFlyer inter10_shown_ltv af_revenue=2.5 af_currency=USD"));
    EXPECT_FALSE(DataCache::HasData("inter_based_ltv_sender_data"));
}

// The stored 399,999 micros wait while the aggregator is switched off, and the 500,000 paid
// meanwhile are not added. After its return a single micro completes 400,000, sent as 0.4 dollars.
// The null threshold counts as not given, so the default applies.
TEST_F(PaidEventsTest, AnAggregatorThatAFetchRemovesGoesOnFromItsTotalWhenItReturns) {
    Relaunch(R"({"EnabledAggregators": [1]})");
    const auto& purchases = Record<LogPurchase>();
    const auto fetch = [this](const char* parameters) {
        Remote().Values["ad_revenue_params"] = parameters;
        Remote().EndFetch();
    };
    Pay(Footer, 399'999);
    fetch("{}");
    Pay(Footer, 500'000);
    fetch(R"({"EnabledAggregators": [1], "FbAggregatorThreshold": null})");
    EXPECT_THAT(purchases, IsEmpty());

    Pay(Footer, 1);
    RunFrames(2);  // once its clearing is on disk
    ASSERT_EQ(purchases.size(), 1U);
    EXPECT_EQ(purchases[0].Amount, Decimal(4, 1));
    EXPECT_EQ(purchases[0].Currency, "USD");
    EXPECT_EQ(purchases[0].Parameters.at("source"), "FacebookPaidEventsAggregator");
}

// Alpha's sum is text instead of a number and is dropped without an error. The rest goes on: the
// total is 50,000 + 60,000 = 110,000 and Beta's sum is 30,000 + 60,000 = 90,000.
TEST_F(PaidEventsTest, ASumThatCannotBeReadLosesOnlyItselfFromTheTotal) {
    DataCache::SaveString("ad_revenue_agg", R"({"TotalMicros":50000,"PerType":{"banner":50000},
                                                "PerNetwork":{"Alpha":"20000","Beta":30000}})");
    Relaunch();
    Pay(Footer, 60'000, "com.example.Beta");
    EXPECT_THAT(Sent(), ElementsAre("Firebase ad_revenue_agg valuemicros=110000 banner=110000 Beta=90000"));
    EXPECT_THAT(*Errors, IsEmpty());
}

// All three stored records are cut off, so three errors are reported, one for each. The later
// payment of 7 is then the whole total, so nothing of the damaged text was kept.
TEST_F(PaidEventsTest, DamagedRecordsAreReportedAndStartEmpty) {
    for (const auto* key : {"ad_revenue_agg", "fb_ad_revenue_agg", "inter_based_ltv_sender_data"}) {
        DataCache::SaveString(key, "{\"");
    }
    Relaunch(R"({"EnabledAggregators": [1, 3]})");
    EXPECT_EQ(Errors->size(), 3U);
    Pay(Interstitial, 7);
    EXPECT_EQ(DataCache::LoadString("fb_ad_revenue_agg"), R"({"TotalMicros":7})");
}

// The first total is the largest 64-bit number, to which the payment of 7 could not be added
// without overflow; the second is negative. Both must be set to zero at loading, so that the total
// is 7 and neither aggregator sends anything.
TEST_F(PaidEventsTest, ATotalBeyondAnyPlayersRevenueStartsFromZero) {
    for (const auto* total : {"9223372036854775807", "-5"}) {
        SCOPED_TRACE(total);
        DataCache::SaveString("fb_ad_revenue_agg", Format(R"({{"TotalMicros":{0}}})", total));
        DataCache::SaveString("ad_revenue_agg", Format(R"({{"TotalMicros":{0}}})", total));
        Relaunch(R"({"EnabledAggregators": [1]})");
        const auto& purchases = Record<LogPurchase>();
        Pay(Footer, 7);
        EXPECT_THAT(Sent(), IsEmpty());
        EXPECT_THAT(purchases, IsEmpty());
        EXPECT_EQ(DataCache::LoadString("fb_ad_revenue_agg"), R"({"TotalMicros":7})");
    }
}

// After nine interstitials the stored count must be exactly 9 and the tenth must send, whatever
// was stored before.
TEST_F(PaidEventsTest, AnInterstitialCountThatNoPlayReachesStartsFromZero) {
    for (const auto* count : {"-5", "2000000000"}) {  // one would hold the report back, the other send it at once
        SCOPED_TRACE(count);
        DataCache::SaveString("inter_based_ltv_sender_data", Format(R"({{"InterstitialCount":{0}}})", count));
        Relaunch(R"({"EnabledAggregators": [3]})");
        Pay(Interstitial, 1000, "Alpha", 9);
        EXPECT_THAT(Sent(), Not(Contains(HasSubstr("inter10_shown_ltv"))));
        EXPECT_EQ(DataCache::LoadString("inter_based_ltv_sender_data"), R"({"InterstitialCount":9})");
        Pay(Interstitial, 1000);
        EXPECT_THAT(Sent(), Contains(HasSubstr("inter10_shown_ltv")));
    }
}

// First the count is reached but not the money: 25 × 0.06 = 1.5 dollars of the 2.0 needed. After a
// relaunch one footer payment of 0.5 completes it, so any ad adds revenue and the stored count
// still holds. Then 24 × 0.1 = 2.4 dollars is enough money, but the count is one short.
TEST_F(PaidEventsTest, Inter25NeedsBothTheCountAndTheRevenue) {
    const auto* parameters =
        R"({"FirebaseThreshold": 1000, "EnabledAggregators": [2], "Inter25Threshold": 2.0, "Inter25ToFacebook": true})";
    Relaunch(parameters);
    Pay(Interstitial, 60'000, "Alpha", 25);
    EXPECT_THAT(Sent(), IsEmpty());

    Relaunch(parameters);
    Pay(Footer, 500'000);
    EXPECT_THAT(Sent(), ElementsAre("Firebase tk_inter25_last24hr value=2 currency=USD",
                                    "Facebook fb_mobile_level_achieved value=2 currency=USD"));
    EXPECT_EQ(ReadFile(File("inter25.dat")), std::string(20, '\0'));
    Pay(Interstitial, 100'000, "Alpha", 24);
    EXPECT_THAT(Sent(), IsEmpty());
}

// The file starts with the number of records, here two. Both amounts are summed to 0.005 dollars,
// but just the record flagged as an interstitial counts as a trigger, so the new file holds one.
TEST_F(PaidEventsTest, TheLegacyFileIsSummedAndReplaced) {
    WriteFile(File("inter25"), "\2\0\0\0"s + LegacyRecord("\xB8\x0B", true) + LegacyRecord("\xD0\x07", false));
    Relaunch(OnlyInter25);
    EXPECT_EQ(ReadFile(File("inter25.dat")), "\x88\x13\0\0\0\0\0\0\0\0\0\0\0\0\6\0\1\0\0\0"s);
    EXPECT_EQ(Saved().Revenue, Decimal(5, 3));
    EXPECT_FALSE(exists(File("inter25")));
}

// The revenue is dropped, while the trigger of the same record is kept. The old file is removed
// all the same, or the next launch would meet the same sum again.
TEST_F(PaidEventsTest, AMigratedSumBeyondItsRangeStartsFromZeroAndIsLogged) {
    WriteFile(File("inter25"), "\1\0\0\0"s + LegacyRecord("\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x7F", true));
    Relaunch(OnlyInter25);
    EXPECT_EQ(Saved().Revenue, Decimal());
    EXPECT_EQ(Saved().Triggers, 1);
    EXPECT_EQ(std::ranges::count_if(Logged(LogLevel::Warning),
                                    [](const std::string& line) { return line.find("inter25") != std::string::npos; }),
              1);
    EXPECT_FALSE(exists(File("inter25")));
}

// While nothing can be written, the old file is the only copy of the values and has to stay. The
// next launch repeats the migration and removes the file once the new one exists.
TEST_F(PaidEventsTest, TheLegacyFileStaysUntilWhatReplacesItHasBeenWritten) {
    WriteFile(File("inter25"), "\1\0\0\0"s + LegacyRecord("\xB8\x0B", true));
    {
        const FileSizeLimit full(0);
        Relaunch(OnlyInter25);
    }
    EXPECT_TRUE(exists(File("inter25")));
    EXPECT_FALSE(exists(File("inter25.dat")));

    Relaunch(OnlyInter25);
    EXPECT_EQ(Saved().Revenue, Decimal(3, 3));
    EXPECT_FALSE(exists(File("inter25")));
}

// When the new file exists, the old one is deleted without being read into the sum. Migrating it
// again would count 0.003 dollars twice and give 0.007 with three triggers, not 0.004 with two.
TEST_F(PaidEventsTest, ALegacyFileThatOutlivesItsMigrationIsNotMigratedAgain) {
    const std::string legacy = "\1\0\0\0"s + LegacyRecord("\xB8\x0B", true);
    WriteFile(File("inter25"), legacy);
    Relaunch(OnlyInter25);
    Pay(Interstitial, 1000);

    WriteFile(File("inter25"), legacy);  // as if it could not be deleted
    Relaunch(OnlyInter25);
    EXPECT_EQ(Saved().Revenue, Decimal(4, 3));
    EXPECT_EQ(Saved().Triggers, 2);
    EXPECT_FALSE(exists(File("inter25")));
}

// The first file is cut after its 16 bytes of revenue, so the 3 dollars are kept and the count of
// 9 is lost. The two old files claim far more records than they hold and give nothing.
TEST_F(PaidEventsTest, ADamagedFileIsReportedAndKeepsWhatCameBeforeTheFault) {
    const std::string whole = WriteInter25({Decimal(3), 9});
    const struct {
        std::string_view file;
        std::string bytes, report;
        Decimal revenue;
    } cases[] = {
        {"inter25.dat", whole.substr(0, 16), "failed to load saved data.", Decimal(3)},
        {"inter25.dat", std::string(20, '\xFF'), "failed to load saved data.", {}},
        {"inter25", "\xFF\xFF\xFF\x7F" + LegacyRecord("\1", true), "resetting to zero.", {}},
        {"inter25", "\xFF\xFF\xFF\xFF", "resetting to zero.", {}},
    };
    for (const auto& c : cases) {
        // Needed for the old-format cases, since a new file left by the case before would keep the
        // old one from being migrated.
        std::filesystem::remove(File("inter25.dat"));
        WriteFile(File(c.file), c.bytes);
        Relaunch(OnlyInter25);
        ASSERT_EQ(Errors->size(), 1U);
        EXPECT_THAT(MessageOf(Errors->front().Exception), HasSubstr(c.report));
        // A payment of zero makes the aggregator save without changing the revenue, so the file
        // shows what was loaded plus one trigger.
        Pay(Interstitial, 0);
        EXPECT_EQ(Saved().Revenue, c.revenue);
        EXPECT_EQ(Saved().Triggers, 1);
        EXPECT_FALSE(exists(File("inter25")));
    }
}

// Revenue and triggers are checked apart, so a bad value resets itself and leaves the good one.
// With a stored 3 dollars and a count of -1, the payment of 0.0001 leads to 3.0001 dollars and 1
// trigger. In the first case the 1000 triggers stay, so the payment alone reaches the threshold of
// 0.0001 and is sent at once.
TEST_F(PaidEventsTest, AnInter25ValueBeyondItsRangeStartsFromZeroAndIsLoggedOnce) {
    // The file's layout: four little-endian words of the revenue, then the triggers.
    const auto file = [](std::array<std::uint32_t, 4> words, std::int32_t triggers) {
        std::string bytes;
        for (const std::uint32_t word : words) {
            for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(word >> shift);
        }
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(static_cast<std::uint32_t>(triggers) >> shift);
        return bytes;
    };
    const struct {
        std::string bytes;
        std::vector<std::string> sent;
        Inter25Values saved;
    } cases[] = {
        // 7.92e28 dollars, and enough triggers: only the new payment goes
        {file({0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0}, 1000),
         {"Firebase tk_inter25_last24hr value=0.0001 currency=USD",
          "Facebook fb_mobile_level_achieved value=0.0001 currency=USD"},
         {}},
        {file({1'000'000, 0, 0, 0}, 3), {}, {Decimal(1, 4), 4}},        // a million dollars
        {file({5, 0, 0, 0x80000000}, 3), {}, {Decimal(1, 4), 4}},       // below zero
        {file({3, 0, 0, 0}, -1), {}, {Decimal(30'001, 4), 1}},          // a count below zero
        {file({3, 0, 0, 0}, 0x7FFFFFFF), {}, {Decimal(30'001, 4), 1}},  // a count that no play reaches
        {file({5, 0, 0, 0x80000000}, -1), {}, {Decimal(1, 4), 1}},      // both, told in one line
    };
    const auto told = [this] {
        return std::ranges::count_if(Logged(LogLevel::Warning),
                                     [](const std::string& line) { return line.find("inter25") != std::string::npos; });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        WriteFile(File("inter25.dat"), c.bytes);
        // The log keeps growing over the cases, so the test looks at the increase and not at the
        // total.
        const auto toldBefore = told();
        Relaunch(R"({"EnabledAggregators":[2],"Inter25TriggerCount":25,"Inter25Threshold":0.0001,
                     "Inter25ToFacebook":true})");
        EXPECT_EQ(told(), toldBefore + 1);
        Pay(Interstitial, 100);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(Saved().Revenue, c.saved.Revenue);
        EXPECT_EQ(Saved().Triggers, c.saved.Triggers);
        EXPECT_THAT(*Errors, IsEmpty());
    }
}

// The modules are created anew after the wipe, and the payment would normally save the file at
// once. The ban on writing has to hold for them too, or deleted data would start to gather again.
TEST_F(PaidEventsTest, NoFileIsWrittenAfterAWipe) {
    Relaunch(OnlyInter25);
    Bus().Send(TessoraCore::DeleteAccount::LocalDataWiped());
    CreateModules();  // a late fetch can switch an aggregator on even now
    Pay(Interstitial, 1);
    EXPECT_FALSE(exists(File("inter25.dat")));
}

}  // namespace
}  // namespace Tessora::Modules::Advertisement::Events::PaidEvents::Aggregators
