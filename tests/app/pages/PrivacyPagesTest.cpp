/*
 * Works the consent, tracking and reminder pages and checks that an answer given there reaches the
 * stored values, the log and the services that depend on it. Country, platform and AsksForConsent
 * decide which provider and which prompts appear, so they are set before Start. What one page
 * changes is often read on another, so the tests move between pages with OpenPage and let frames
 * or time pass before they look.
 */
#include <string>
#include <utility>

#include "app/pages/PagesTest.h"
#include "core/storage/DataCache.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/contracts/consent/IConsent.h"
#include "platform/ICrashReporter.h"
#include "platform/Platform.h"

namespace {

using namespace testing;

using PrivacyPages = PagesTest;

TEST_F(PrivacyPages, AnswerAsTheConsentScreenWouldAndForgetTheAnswer) {
    AsksForConsent = true;
    Start();
    OpenPage("Consent");
    Tap("Accept Terms");
    EXPECT_THAT(PageText(), HasSubstr("Terms Accepted True"));
    Tap("Disable Targeted Ads");
    EXPECT_THAT(PageText(), HasSubstr("Targeted Ads Enabled False"));
    Tap("Enable Targeted Ads");
    EXPECT_THAT(PageText(),
                AllOf(HasSubstr("Targeted Ads Enabled True"), HasSubstr("OptOutWithRequestConsentProvider")));

    // Planted so that the removal has something to delete; the last check looks for its absence.
    PreferenceStore::SetInt("google_consent_data", 1);
    OpenPage("UMP Consent");
    Tap("Remove Provider Prefs");
    OpenPage("Consent");
    Refresh();
    EXPECT_THAT(PageText(), HasSubstr("Targeted Ads Enabled False"));
    EXPECT_EQ(DataCache::GetInt("targeted_ads"), 0);
    EXPECT_FALSE(PreferenceStore::HasKey("google_consent_data"));
}

TEST_F(PrivacyPages, RemovingTheProviderPrefsWithNoConsentInUseSaysThatItKeepsItsAnswer) {
    Start();
    OpenPage("UMP Consent");
    const auto& record = Menu().ModuleMap().at(TypeId::Of<TessoraCore::Consent::IConsent>());
    // The local pointer keeps the consent alive while its record is empty. No frames are run until
    // it is put back, so only the button's handler meets the gap.
    const auto consent = std::exchange(record->Instance, nullptr);  // as if it had not started
    for (Button* button : Page().FindAllBelow<Button>()) {
        const Label* label = button->Object().FindBelow<Label>();
        if (label && label->Text() == "Remove Provider Prefs") button->OnClick.Raise();
    }
    record->Instance = consent;
    RunFrames();

    const std::string why = "ConsentManager has not started.";
    // The log holds the full message, while the screen is only asked for its first sentence.
    EXPECT_THAT(Logged(LogLevel::Error), Contains(why + " The consent in use keeps its answer until the next launch."));
    EXPECT_TRUE(IsVisible(why));
}

TEST_F(PrivacyPages, InAnOptInCountryWorkThePlatformsForm) {
    Profile.Country = "DE";
    AsksForConsent = true;
    Restart();
    Start();
    OpenPage("Consent");
    EXPECT_THAT(PageText(), AllOf(HasSubstr("Show Consent Form"), HasSubstr("Current provider UmpConsentProvider")));

    OpenPage("UMP Consent");
    // Each request has to report success, and its OK closes that report before the next tap.
    // Refusing in the form still counts as a success, as the report is about the form and not
    // about the answer.
    Do(R"(tap Request Consent Info Update
          until RequestConsentInfoUpdate Succeeded.
          tap OK
          tap Load and Show Consent form if required
          until Do not consent
          tap Do not consent
          until LoadAndShowConsentFormIfRequired Succeeded.
          tap OK
          tap Are Privacy Options Required
          until Privacy options are required.)");
}

TEST_F(PrivacyPages, WhatThePlatformsPageChangesReachesTheConsentsReadersAtOnce) {
    Profile.Country = "DE";
    AsksForConsent = true;
    Restart();
    Start();
    const auto onPage = [this](std::string_view title, const std::string& button) {
        OpenPage(title);
        Do("tap " + button + "\nwait 1");
        Menu().CloseMenu();  // the platform's forms open below it
        RunFrames();
    };
    // Asks three readers: the ads, the crash reporter and the social service. For the journalled
    // ones only the latest entry counts, so each must have been told at least once.
    const auto readersSay = [this](bool isGiven) {
        EXPECT_EQ(Journalled("ads", "UpdateConsentStatus").back()["given"], isGiven);
        EXPECT_EQ(Platform::Get<Platform::ICrashReporter>().IsCollectionEnabled(), isGiven);
        EXPECT_EQ(Journalled("social", "set_advertiser_tracking").back()["enabled"], isGiven);
    };
    onPage("Consent", "Accept Terms And Targeted Ads");
    Do("tap Consent\nwait 1");
    readersSay(true);
    // Each turn begins with consent given and ends by giving it again, so every withdrawal is
    // tried from the same state.
    for (const char* withdrawal : {"Reset", "Remove Provider Prefs", "Show Privacy Options Form"}) {
        SCOPED_TRACE(withdrawal);
        onPage("UMP Consent", withdrawal);
        // Only needed where the withdrawal brings up the form. The tap flips the switch, so the
        // same steps turn it off here and on again further down.
        if (IsVisible("Personalised ads")) Do("tap Personalised ads\ntap Save\nwait 1\ntap OK");  // switched off
        readersSay(false);
        onPage("UMP Consent", "Show Privacy Options Form");
        Do("tap Personalised ads\ntap Save\nwait 1\ntap OK");
        readersSay(true);
    }
}

TEST_F(PrivacyPages, ShowTheReminderWithoutCountingIt) {
    Profile.Platform = RuntimePlatform::IPhone;
    Restart();
    Start();
    Do("until Do not track\ntap Do not track\nwait 1");
    OpenPage("ATT");
    EXPECT_THAT(PageText(), HasSubstr("IosAttProvider (IosAttProvider)\nStatus: Declined"));

    OpenPage("Personalized Ads Reminder");
    Do("tap Show Popup\nuntil CloseReminder");
    // Showing the popup closes the menu, so it is opened again before the counters are read.
    EXPECT_FALSE(Menu().IsOpened());
    Menu().OpenMenu();
    Refresh();
    EXPECT_THAT(PageText(), AllOf(HasSubstr("times appeared: 0\n"), HasSubstr("until next time: 5\n")));
}

}  // namespace
