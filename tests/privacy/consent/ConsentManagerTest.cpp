/*
 * Checks how the consent manager settles its first state and what later answers change. A test
 * that needs stored data fills the stores before it creates the manager, because terms, answers
 * and records of earlier formats are read as it is created. Afterwards the tests send events on
 * the bus or tap buttons and let time run. What comes out is read from the manager, the stores,
 * the log and the recorded analytics events.
 */
#include <string_view>
#include <variant>
#include <vector>

#include "core/storage/DataCache.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "privacy/consent/ConsentTest.h"
#include "privacy/consent/ui/ConsentUiUtility.h"

namespace {

using namespace TessoraCore::Consent;
using Tessora::Modules::Consent::Ui::ConsentUiUtility;
using TessoraCore::Analytics::AnalyticsEvent;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ConsentManagerTest = ConsentTest;

// Turns an event into its id and first parameter, such as "tk_targeted_ads no_consent", so an
// event must have at least one parameter.
std::vector<std::string> Answers(const std::vector<AnalyticsEvent>& events) {
    std::vector<std::string> answers;
    for (const auto& event : events) answers.push_back(event.EventId + " " + event.Parameters.at(0).ToString());
    return answers;
}

TEST_F(ConsentManagerTest, TheCountryAndTheStoredTermsDecideWhereTargetedAdsStart) {
    using enum ConsentType;
    // To proceed takes both the terms and an answer. JP has both; US has an answer without terms
    // and NO has terms without an answer, so neither may go on. CA and BR both start without
    // consent, but only CA counts as answered.
    const struct {
        const char* country;
        bool hasTerms;
        ConsentType type;
        bool isGiven;
        bool isAnswered;
    } cases[] = {
        {"US", false, TargetedAds, true, true},   {"JP", true, TargetedAds, true, true},
        {"BR", false, TargetedAds, false, false}, {"CA", true, TargetedAds, false, true},
        {"GB", false, Ump, false, false},         {"NO", true, Ump, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        RestartIn(c.country);
        // Clears what the case before has left; the terms must then be stored before the manager
        // is created.
        PreferenceStore::DeleteAll();
        if (c.hasTerms) DataCache::SaveInt("consent3_terms", 1);

        const ConsentManager& consent = CreateManager();
        EXPECT_EQ(consent.Ads()->ConsentType(), c.type);
        EXPECT_EQ(consent.Ads()->IsConsentGiven(), c.isGiven);
        EXPECT_EQ(consent.Ads()->IsConsentAnswered(), c.isAnswered);
        EXPECT_EQ(consent.IsOptInUser(), c.type == Ump);
        EXPECT_EQ(consent.CanProceedToGameplay(), c.hasTerms && c.isAnswered);
    }
}

TEST_F(ConsentManagerTest, AStoredAnswerThatIsNeitherYesNorNoIsSetAsideAndCountsAsNone) {
    for (const char* country : {"US", "BR"}) {
        SCOPED_TRACE(country);
        RestartIn(country);
        PreferenceStore::DeleteAll();
        DataCache::SaveInt("consent3_terms", 1);
        // A manager without a stored answer supplies the expected values, so the test holds
        // whatever the country's default is.
        const ConsentManager& none = CreateManager();
        const bool isGiven = none.Ads()->IsConsentGiven(), isAnswered = none.Ads()->IsConsentAnswered();

        RestartIn(country);
        PreferenceStore::DeleteAll();
        DataCache::SaveInt("consent3_terms", 1);
        PreferenceStore::SetFloat("targeted_ads", 1.5F);
        // Counted after the setup, so the one extra warning is owed to the manager's reading of
        // 1.5.
        const std::size_t told = Logged(LogLevel::Warning).size();
        const ConsentManager& consent = CreateManager();
        EXPECT_EQ(consent.Ads()->IsConsentGiven(), isGiven);
        EXPECT_EQ(consent.Ads()->IsConsentAnswered(), isAnswered);
        EXPECT_TRUE(PreferenceStore::HasKey("targeted_ads.damaged-1"));
        EXPECT_EQ(Logged(LogLevel::Warning).size(), told + 1);
    }
}

TEST_F(ConsentManagerTest, OnlyTheFirstAnswerIsReportedAndItEndsTheWait) {
    RestartIn("CA");
    const auto& events = Record<AnalyticsEvent>();
    const Task<> wait = CreateManager().PostInit({});
    // Half a minute without an answer does not end the wait, so it is the answer below that does.
    RunFor(30);
    EXPECT_FALSE(wait.IsDone());

    Bus().Send(ConsentAcceptedEvent(false));
    Bus().Send(ConsentAcceptedEvent(true));
    RunFor(0.15);
    EXPECT_EQ(wait.Status(), TaskStatus::Succeeded);
    EXPECT_THAT(Answers(events), ElementsAre("tk_targeted_ads no_consent"));
}

TEST_F(ConsentManagerTest, InEuropeTheEndOfThePlatformsFlowIsReportedOnceALaunch) {
    RestartIn("FR");
    const auto& first = Record<AnalyticsEvent>();
    CreateManager();
    Bus().Send(ConsentAcceptedEvent(true));
    RunFor(0.5);
    Tap("Consent");
    RunFor(0.5);
    EXPECT_THAT(Answers(first), ElementsAre("tk_targeted_ads consent", "tk_targeted_ads_settings consent"));

    Restart();
    const auto& second = Record<AnalyticsEvent>();
    // The answer outlives the restart, so PostInit has nothing to wait for. Only the settings
    // event comes again; the other belongs to the launch in which the question was answered.
    EXPECT_TRUE(CreateManager().PostInit({}).IsDone());
    RunFor(10);
    EXPECT_THAT(Answers(second), ElementsAre("tk_targeted_ads_settings consent"));
}

TEST_F(ConsentManagerTest, AcceptedTermsOfTheEarlierFormatCount) {
    // No particular text is needed: the key counts as accepted terms and is replaced by the new
    // one.
    DataCache::SaveString("terms", "anything");
    EXPECT_TRUE(CreateManager().PostInit({}).IsDone());
    EXPECT_EQ(DataCache::GetInt("consent3_terms"), 1);
    EXPECT_FALSE(DataCache::HasData("terms"));
    EXPECT_THAT(Logged(LogLevel::Info), Contains("TermsConsentProvider data migrated. Old value: True"));
}

TEST_F(ConsentManagerTest, TargetedAdsOfTheEarlierFormatAreMigrated) {
    constexpr std::string_view yes = R"({"ConsentGiven":true})";
    constexpr std::string_view no = R"({"ConsentGiven":false})";
    // DefaultConsentProvider wins over ccpa, as in the third row, where yes beats no. A readable
    // ccpa in turn settles the matter and leaves gdpr untouched, while without one gdpr is taken
    // up and its key goes.
    const struct {
        std::vector<std::pair<const char*, std::variant<std::string_view, int>>> stored;
        bool isGiven;
        std::vector<std::string> left;
    } cases[] = {
        {{{"gdpr", "x"}}, true, {}},
        {{{"ccpa", no}, {"gdpr", "x"}}, false, {"gdpr"}},
        {{{"ccpa", no}, {"DefaultConsentProvider", yes}}, true, {}},
        // What cannot be read is skipped and set aside, and the other keys decide, or the default of the region.
        {{{"ccpa", ""}}, true, {"ccpa.damaged-1"}},
        {{{"DefaultConsentProvider", ""}, {"ccpa", no}}, false, {"DefaultConsentProvider.damaged-1"}},
        {{{"ccpa", 7}, {"gdpr", "x"}}, true, {"ccpa.damaged-1"}},
        {{{"ccpa", "{damaged"}, {"DefaultConsentProvider", no}}, false, {"ccpa.damaged-1"}},
        {{{"ccpa", "7"}}, true, {"ccpa.damaged-1"}},
        {{{"ccpa", R"({"ConsentGiven":"yes"})"}, {"gdpr", "x"}}, false, {"gdpr"}},  // what does not read is no consent
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Restart();
        PreferenceStore::DeleteAll();
        for (const auto& [key, value] : c.stored) {
            if (const int* number = std::get_if<int>(&value)) {
                PreferenceStore::SetInt(key, *number);
            } else {
                DataCache::SaveString(key, std::get<std::string_view>(value));
            }
        }

        const std::size_t errors = Logged(LogLevel::Error).size();
        const ConsentManager& consent = CreateManager();
        EXPECT_TRUE(consent.Ads()->IsConsentAnswered());
        EXPECT_EQ(PreferenceStore::GetInt("targeted_ads", -1), c.isGiven ? 1 : 0);
        std::vector<std::string> left;
        // Looks under the plain key first, then under the set-aside one, in stored order; the
        // expected lists must keep that order.
        for (const auto& [key, value] : c.stored) {
            for (const std::string& place : {std::string(key), std::string(key) + ".damaged-1"}) {
                if (DataCache::HasData(place)) left.push_back(place);
            }
        }
        EXPECT_EQ(left, c.left);
        // Each record set aside must cost exactly one error: none for the first row, one for the
        // fourth.
        const auto setAside = std::ranges::count_if(left, [](const std::string& key) { return key.ends_with("-1"); });
        EXPECT_EQ(Logged(LogLevel::Error).size() - errors, static_cast<std::size_t>(setAside));
    }
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("The earlier record ccpa was read in part")));
}

TEST_F(ConsentManagerTest, TheSettingsPromptAsksBeforeRevokingButNotBeforeGiving) {
    const auto& events = Record<AnalyticsEvent>();
    ConsentManager& consent = CreateManager();
    const auto answerWith = [&](std::string_view button) {
        ConsentUiUtility::PromptForConsentChange(consent, [] { Log::Info("kept"); });
        RunFor(0.2);
        Tap(button);
        RunFor(0.2);
    };

    // Keeping runs the callback and revoking does not, which is why "kept" is logged once over
    // both.
    answerWith("ts_gdpr_consent_settings_popup_keep");
    EXPECT_TRUE(consent.Ads()->IsConsentGiven());
    answerWith("ts_gdpr_consent_settings_popup_revoke");
    EXPECT_EQ(PreferenceStore::GetInt("targeted_ads", -1), 0);
    EXPECT_THAT(Logged(LogLevel::Info), Contains("kept").Times(1));

    // Consent is now revoked, so this call gives it at once: the stored value is read without a
    // frame in between, and no callback is needed.
    ConsentUiUtility::PromptForConsentChange(consent, nullptr);
    EXPECT_EQ(PreferenceStore::GetInt("targeted_ads", -1), 1);
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
