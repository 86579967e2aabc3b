// The fixture of the ads' tests: the real modules over the desktop's plug-in, on a 1080 by 1920 screen of density 3.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/Ads.h"
#include "ads/visibility/AdVisibilityBanManager.h"
#include "framework/contracts/custom_events/PlaceholderCustomEventsLib.h"
#include "support/ServiceTest.h"

/// Its own provider, whose answers a test sets by hand.
class FakeAdsConsent final : public TessoraCore::Consent::IConsent,
                             public TessoraCore::Consent::IWithdrawableConsentProvider {
public:
    using Dismissed = TessoraCore::Consent::FormDismissedCallback;
    using Failed = TessoraCore::Consent::FormFailureCallback;

    bool IsOptInUser() const override { return false; }
    bool AreTermsAccepted() const override { return true; }
    IWithdrawableConsentProvider* Ads() const override { return _provider; }
    void ShowConsentForm(Dismissed, Failed) override {}

    Event<>& OnConsentGiven() override { return _onGiven; }
    Event<>& OnConsentWithdrawn() override { return _onWithdrawn; }
    bool IsConsentGiven() const override { return _isGiven; }
    bool IsDataInitialized() const override { return true; }
    bool IsConsentAnswered() const override { return true; }
    bool Initialize(bool) override { return false; }
    TessoraCore::Consent::ConsentType ConsentType() const override { return {}; }
    TessoraCore::Consent::ConsentStatus GetConsentStatus() const override { return Status; }

    void GiveConsent() override {
        _isGiven = true;
        _onGiven.Raise();
    }
    void WithdrawConsent() override {
        _isGiven = false;
        _onWithdrawn.Raise();
    }

    TessoraCore::Consent::ConsentStatus Status{};

private:
    IWithdrawableConsentProvider* _provider = this;
    bool _isGiven = true;
    Event<> _onGiven;
    Event<> _onWithdrawn;
};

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
    Json LastCall(std::string_view call) const;
    Lines PluginCalls() const;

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
