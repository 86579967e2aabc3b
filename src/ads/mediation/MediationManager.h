// The module between the app and the ads plug-in: it chooses the mediation setup, and owns the plug-in's clients.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "ads/configuration/MediationRuntimeData.h"
#include "ads/mediation/MediationFormats.h"
#include "ads/mediation/client/Clients.h"
#include "framework/bus/IMediator.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/ads/AdsConfiguration.h"
#include "framework/contracts/consent/IConsent.h"
#include "framework/contracts/remoteconfig/IRemoteConfig.h"

namespace Tessora::Modules::Advertisement::Mediation {

class MediationManager {
public:
    using AdsMediationType = TessoraCore::Ads::Types::AdsMediationType;
    using MediationRuntimeData = TessoraCore::Ads::Types::MediationRuntimeData;

    /// The bus is taken only so that it exists first.
    MediationManager(TessoraCore::Mediator::IMediator&,
                     TessoraCore::Configuration::IConfigurationManager& configurations,
                     TessoraCore::Consent::IConsent& consent,
                     TessoraCore::Firebase::RemoteConfig::IRemoteConfig& remoteConfig);

    /// Settles the setup for the run, from the remote values that are there now: it waits for no fetch.
    void PostInit();

    Types::MediationBanner& Banner() { return _banner; }
    Types::MediationInterstitial& Interstitial() { return _interstitial; }
    Types::MediationMrec& Mrec() { return _mrec; }
    Types::MediationRewarded& Rewarded() { return _rewarded; }

    // None, null and empty until the post-init.
    AdsMediationType MediationType() const { return _mediationType; }
    const MediationRuntimeData* RuntimeData() const { return _isSetUp ? &_runtimeData : nullptr; }
    std::string FooterUnitId() const { return _runtimeData.bannerAdUnit; }
    std::string MrecUnitId() const { return _runtimeData.mrecAdUnit; }
    std::string InterstitialUnitId() const { return _runtimeData.interstitialAdUnit; }
    std::string RewardedUnitId() const { return _runtimeData.rewardedAdUnit; }
    std::string AmazonFooterUnitId() const { return _runtimeData.amazonBannerSlot.value_or(""); }
    std::string AmazonMrecUnitId() const { return _runtimeData.amazonMrecSlot.value_or(""); }
    std::string AmazonInterstitialUnitId() const { return _runtimeData.amazonInterstitialSlot.value_or(""); }
    std::string AmazonRewardedUnitId() const { return _runtimeData.amazonRewardedSlot.value_or(""); }

    void InitializeClient(Client::Api::AllowedFormats allowed);
    void SetAudioMuted(bool isMuted) { _client->SetAudioMuted(isMuted); }

    bool ShouldStartAmazon() const;
    void UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven);
    /// Tells the plug-in of the targeted-ads consent, unless it has that answer already.
    void CatchUpOnConsent();

    /// A stored switch, which `UpdateTestDeviceStatus` passes on. Off, and not to be set, until the post-init.
    bool IsTestModeEnabled() const;
    void SetTestModeEnabled(bool isEnabled);
    void UpdateTestDeviceStatus() { _client->EnableTestMode(IsTestModeEnabled()); }

    /// A failure is shown as a notice.
    void OpenAdDebugInspector();

    std::string Version() const { return _client->Version(); }
    std::string MediationNetworkSDKVersion() const { return _client->MediationNetworkSDKVersion(); }
    /// The plug-in's first answer that is not empty is kept.
    const std::string& AdaptersStatus();
    float DeviceDensity() const { return _client->DeviceDensity(); }

private:
    void OnInspectorFailed(const std::string& errorMessage);

    TessoraCore::Consent::IConsent& _consent;
    TessoraCore::Firebase::RemoteConfig::IRemoteConfig& _remoteConfig;
    const TessoraCore::Ads::Configurations::AdsConfiguration& _adsConfiguration;

    bool _isSetUp = false;
    AdsMediationType _mediationType = AdsMediationType::None;
    MediationRuntimeData _runtimeData;
    std::string _testModeKey;
    std::string _adaptersStatus;
    std::optional<bool> _lastSentConsent;
    std::atomic<bool> _wasInspectorAskedFor = false;

    // The plug-in is given the formats' callbacks in this order.
    std::unique_ptr<Client::Api::IMediationClient> _client;
    Types::MediationBanner _banner;
    Types::MediationInterstitial _interstitial;
    Types::MediationMrec _mrec;
    Types::MediationRewarded _rewarded;
};

}  // namespace Tessora::Modules::Advertisement::Mediation
