/*
 * Follows the reminder shown to an iPhone user who declined tracking through its two ways out, the
 * exit button and the button that leads to the settings. While the popup is up it keeps ads from
 * being shown, so the tests use AreAdsAllowed to tell when it has really gone. OpenPopup has to
 * run first, as it brings about the state in which the reminder is due.
 */
#include "app/AppTest.h"
#include "core/utilities/screen/OrientationManager.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/contracts/ads/IAdVisibilityBanManager.h"
#include "framework/contracts/adsreminder/IPersonalizedAdsReminder.h"
#include "framework/distractions/IUserDistractions.h"
#include "framework/modules/Services.h"
#include "support/AnalyticsText.h"
#include "support/Shot.h"

namespace {

using TessoraCore::Services;
using TessoraCore::Ads::Types::AdType;
using TessoraCore::Analytics::AnalyticsEvent;

class AdsReminderTest : public AppTest {
protected:
    /// Installs the app on an iPhone whose user has declined tracking, and comes back when the reminder is first due.
    void OpenPopup(const std::string& device) {
        UseDevice(device);
        Profile.Platform = RuntimePlatform::IPhone;
        Relaunch();
        Do("until Do not track\ntap Do not track\nwait 3");
        Clock::SetNow(Clock::LocalNow().AddDays(5));
        // With game time stopped, the popup has to come in and go out on unscaled time.
        Time::SetScale(0);
        // Ads are allowed up to here, so the ban seen after the distraction comes from the popup.
        ASSERT_TRUE(AreAdsAllowed());
        Services::UserDistractions()->DistractUser();
        RunFor(2.5);
        EXPECT_FALSE(AreAdsAllowed());
        Shot("reminder-" + device);
    }

    // False as soon as one of the two ad types is barred.
    static bool AreAdsAllowed() {
        const auto bans = Services::AdVisibilityBanManager();
        return bans->CanBeShown(AdType::Footer) && bans->CanBeShown(AdType::Mrec);
    }

    // A member and not a local of the test, as the listener that fills it stays on the bus when
    // the test body returns.
    std::vector<AnalyticsEvent> Events;
};

TEST_F(AdsReminderTest, TheExitButtonClosesThePopupAfterItsOutroForTheRestOfTheLaunch) {
    OpenPopup("phone");
    Scenes::Find<OrientationManager>()->SetEnabled(false);  // or it would turn the phone upright again
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    RunFrames(2);
    Shot("reminder-turned");
    EXPECT_EQ(Scenes::FindObject("PersonalizedAdsReminderPopup")->Get<Canvas>().Settings().Match, 1);

    Tap("CloseReminder");
    // The ban holds through the outro: still there 1.2 seconds after the tap, lifted by 1.6.
    RunFor(1.2);
    EXPECT_FALSE(AreAdsAllowed());
    RunFor(0.4);
    EXPECT_TRUE(AreAdsAllowed());

    Clock::SetNow(Clock::LocalNow().AddDays(5));
    Services::UserDistractions()->DistractUser();
    EXPECT_TRUE(Services::PersonalizedAdsReminder()->ShouldShowIndicator());
    EXPECT_EQ(Scenes::FindObject("PersonalizedAdsReminderPopup"), nullptr)
        << "it is due again, but comes once a launch";
}

TEST_F(AdsReminderTest, TurningItOnIsReportedAndLeadsToTheSettings) {
    OpenPopup("tablet");
    Services::Mediator()->Listen([this](const AnalyticsEvent& event) { Events.push_back(event); });
    Tap("Turn it on");
    // No time is run after the tap, so on this way out the ads come back at once.
    EXPECT_TRUE(AreAdsAllowed());
    EXPECT_THAT(TakeLines(Events), testing::Contains("Firebase tk_monitor_ads_popup value=1").Times(1));

    Do("until Allow tracking\ntap Allow tracking");
    Relaunch();
    RunFor(3);
    // Tracking is allowed by now, so the new launch has no reason to offer the setting.
    EXPECT_FALSE(Services::PersonalizedAdsReminder()->ShouldShowSettingButton());
}

}  // namespace
