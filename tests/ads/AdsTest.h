// The fixture of the ads' tests: the real modules over the desktop's plug-in, on a 1080 by 1920 screen of density 3.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ads/Ads.h"
#include "ads/visibility/AdVisibilityBanManager.h"
#include "framework/contracts/customevents/PlaceholderCustomEventsLib.h"
#include "support/FakeAdsConsent.h"
#include "support/ServiceTest.h"

struct FakePlayerActivity final : TessoraCore::CustomEventsLib::PlaceholderCustomEventsLib {
    std::int64_t TotalStartGame() const override { return Games; }
    int NumDaysSinceInstallation() const override { return Days; }
    std::int64_t NumSessionsPlayedSinceInstallation() const override { return Launches; }

    int Games = 0;
    int Days = 0;
    int Launches = 0;
};

/// The modules are created, as before consent is answered. The network has fill.
class AdsTest : public PhoneServiceTest {
protected:
    using Lines = std::vector<std::string>;

    AdsTest();
    void OnEngineStarted() override;

    /// Restarts with these changes to the ad network's section of the profile.
    void UseNetwork(const Json& behaviour);
    /// Runs the post-init steps with this "AdsConfig", waits for the first ads, and empties the story.
    void Start(const std::string& adsConfig = "{}");

    /// A callback that writes its answer into the story.
    auto Tell(std::string who = "answer") {
        return [this, who](auto state) { _story.push_back(who + " " + EnumName(state)); };
    }
    /// The answers and the messages about opening and closing, since the last call.
    Lines TakeStory() { return std::exchange(_story, {}); }

    /// Waits for the full-screen ad, and closes it.
    void CloseAd();
    /// The two ways a full-screen request is answered while its ad never opens or closes: the plug-in's limit to open
    /// it, and a tap on the blocker.
    std::vector<std::function<void()>> AnswersWithoutAClose();
    Json LastCall(std::string_view call) const;
    Lines PluginCalls() const;

    /// The configuration's blocker; a template that does not exist leaves the ads without one.
    std::string BlockerTemplate = "InteractionBlocker";
    FakeAdsConsent Consent;
    FakePlayerActivity Activity;
    TessoraCore::Ads::Configurations::AdsConfiguration* Config = nullptr;
    TessoraCore::Ads::Visibility::AdVisibilityBanManager* Bans = nullptr;
    Tessora::Modules::Advertisement::Mediation::MediationManager* Mediation = nullptr;
    Tessora::Modules::Advertisement::Ads* Module = nullptr;
    TessoraCore::Ads::IAds* Ads = nullptr;

private:
    void ListenForStory();

    Lines _story;
};
