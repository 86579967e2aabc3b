/*
 * Checks how the mediation layer starts the ad plug-in and what it tells it about consent, test
 * mode and sound, and how requests end when the plug-in does not work. The plug-in's calls are
 * journalled, and the tests read the journal for their order and arguments. Listeners and
 * configuration are put in place before Start, because the calls and reports under test happen
 * during it.
 */
#include <gmock/gmock.h>

#include "ads/AdsTest.h"
#include "ads/mediation/MediationInitializer.h"
#include "engine/audio/Audio.h"
#include "framework/bus/messages/AnalyticsMessages.h"

namespace {

using testing::ElementsAre;

using Mediating = AdsTest;

// The callbacks, test mode, consent and allowed types all go to the plug-in before Initialize, and
// banners are placed after it. The empty Mrec unit leaves that ad unloaded, though its callback is
// still set.
TEST_F(Mediating, ThePluginIsStartedInOrderAndItsKeyIsKeptOutOfTheJournal) {
    Lines reports;
    Bus().Listen([&](const TessoraCore::Firebase::Crashlytics::CustomKey& key) {
        reports.push_back("key " + key.Key + "=" + key.Value);
    });
    Bus().Listen([&](const TessoraCore::Analytics::UserProperty& property) {
        reports.push_back("property " + property.Name + "=" + property.Value);
    });
    Config->Max.MediationKey = "hush";
    Start(R"({"AdUnits": {"Mrec": ""}})");

    EXPECT_THAT(PluginCalls(),
                ElementsAre("SetBannerCallback", "SetInterstitialCallback", "SetMrecCallback", "SetRewardedCallback",
                            "EnableTestMode", "UpdateConsentStatus", "UpdateAllowedTypes", "Initialize",
                            "PutBannerOnBottom", "PutBannerOnBottom", "ShowBanner"));
    EXPECT_THAT(reports, ElementsAre("key mediation_cat=max", "property mediation_cat=max"));
    EXPECT_THAT(LastCall("Initialize").dump(), testing::Not(testing::HasSubstr("hush")));
    EXPECT_FALSE(Ads->IsMrecLoaded());
    EXPECT_TRUE(Ads->IsFooterLoaded() && Ads->IsInterstitialLoaded() && Ads->IsRewardedLoaded());
}

// OnConsentGiven is raised while consent is withdrawn, and no true may reach the plug-in until
// GiveConsent. The value told must come from the consent itself and not from the name of the
// event.
TEST_F(Mediating, ThePluginIsToldTheConsentAsItReallyIs) {
    Profile.Country = "CA";
    Restart();
    Mediation->PostInit();
    Consent.WithdrawConsent();  // during the remote fetch
    Module->PostInit();
    Consent.OnConsentGiven().Raise();  // a flow that ended without consent
    Consent.GiveConsent();
    Consent.WithdrawConsent();

    std::vector<bool> told;
    for (const Json& call : Journalled("ads", "UpdateConsentStatus")) told.push_back(call.at("given"));
    EXPECT_THAT(told, ElementsAre(true, false, false, true, false));
    EXPECT_EQ(LastCall("UpdateConsentStatus").at("optInCountry"), true);
}

// Relies on the order of the enum: Unknown and NotRequired come before Required and Obtained. Even
// Obtained leaves the Amazon unit empty, since a form applied there.
TEST_F(Mediating, AmazonStartsOnlyWhereNoConsentFormApplies) {
    using enum TessoraCore::Consent::ConsentStatus;
    for (const auto status : {Unknown, NotRequired, Required, Obtained}) {
        Consent.Status = status;
        Restart();
        Start(R"({"AmazonAdUnits": {"Footer": "slot"}})");
        EXPECT_EQ(Ads->FooterAmazonAdUnitId(), status <= NotRequired ? "slot" : "") << EnumName(status);
    }
}

// Before Start there is no runtime data, so turning test mode on has no effect and it is off after
// the setup. Turned on after the setup it is stored, and the next run passes it to the plug-in.
TEST_F(Mediating, TestModeWaitsForTheSetupAndOutlastsTheRun) {
    Mediation->SetTestModeEnabled(true);
    EXPECT_EQ(Mediation->RuntimeData(), nullptr);
    EXPECT_EQ(Ads->FooterAdUnitId(), "");
    Start();
    EXPECT_FALSE(Mediation->IsTestModeEnabled());

    Mediation->SetTestModeEnabled(true);
    Restart();
    Start();
    EXPECT_EQ(LastCall("EnableTestMode").at("enabled"), true);
}

// The same count serves both halves: it stays 0 for the ad shown with sound off and rises to 1 for
// the next. Both requests pass a null callback, which must be accepted.
TEST_F(Mediating, AdsAreSilentWhileTheGamesSoundIsOff) {
    Start();
    int sounds = 0;
    Audio::OnPlayed().Add([&sounds](const PlayedSound&) { ++sounds; });
    Bus().Send(TessoraCore::Mediator::SoundStateChanged(false));
    Ads->ShowInterstitial(1.0f, nullptr);
    CloseAd();
    EXPECT_EQ(sounds, 0);
    Bus().Send(TessoraCore::Mediator::SoundStateChanged(true));
    Ads->ShowRewarded(nullptr);
    CloseAd();
    EXPECT_EQ(sounds, 1);
}

// A refused interstitial still leaves its "desired" line, while a refused rewarded ad leaves just
// the answer.
TEST_F(Mediating, WithoutAWorkingPluginRequestsAreRefusedAndTheInspectorSaysWhy) {
    const std::pair<bool, std::string> cases[] = {{true, "editor"}, {false, "The ad network is not initialized."}};
    for (const auto& [isEditor, reason] : cases) {
        Profile.IsEditor = isEditor;
        UseNetwork({{"Failure", "FailsToInitialize"}});
        Start();
        Ads->ShowInterstitial(1.0f, Tell());
        Ads->ShowRewarded(Tell());
        EXPECT_THAT(TakeStory(), ElementsAre("desired Interstitial", "answer NotShown", "answer NotShown"));
        Mediation->OpenAdDebugInspector();
        RunFrames(10);
        EXPECT_TRUE(IsVisible("Ad Inspector failed to show.\n\n" + reason)) << reason;
    }
}

// Two adapter classes are removed, yet exactly one error may be logged.
TEST_F(Mediating, AMissingAdapterIsLoggedOnce) {
    Device().Java.RemoveClass("com.trelvok.android.mediation.implementation.mediation.admob.TSADSAdmobMediation");
    Device().Java.RemoveClass("com.trelvok.android.mediation.implementation.mediation.max.TSADSMaxMediation");
    Generated::MediationInitializer::RegisterAdapters();
    EXPECT_THAT(Logged(LogLevel::Error), ElementsAre(testing::StartsWith("Failed to initialize mediation: ")));
}

}  // namespace
