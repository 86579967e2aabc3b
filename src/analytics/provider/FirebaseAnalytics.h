// The module that starts the analytics service once the privacy questions have been answered.
#pragma once

#include <optional>
#include <string>

#include "ads/mediation/MediationManager.h"
#include "ads/statistics/AdsStats.h"
#include "analytics/filtering/GroupAndSampleFilter.h"
#include "analytics/provider/FirebaseProvider.h"
#include "framework/bus/IMediator.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/consent/IConsent.h"
#include "framework/contracts/firebase/IFirebaseCore.h"

namespace Tessora::Modules::Firebase::Analytics {

class FirebaseAnalytics {
public:
    FirebaseAnalytics(TessoraCore::Consent::IConsent& consentManager,
                      TessoraCore::Configuration::IConfigurationManager& configurations,
                      TessoraCore::Mediator::IMediator& mediator,
                      Advertisement::Mediation::MediationManager& mediationManager, Advertisement::AdsStats& stats,
                      TessoraCore::Analytics::GroupAndSampleFilter& filter,
                      TessoraCore::Firebase::Core::IFirebaseCore&);

    /// Nothing reaches the service before this, though the provider listens from the module's creation on. From here on
    /// it answers requests for `FirebaseProviderReady`, and it sets out to answer those for `FirebaseAnalyticsData`.
    void PostInit();

private:
    void StartSdk() const;
    Task<> RegisterAnalyticsInstanceId();

    const Advertisement::AdsStats& _stats;
    const std::string _deviceId;
    TessoraCore::Mediator::IMediator& _mediator;
    const TessoraCore::Consent::IConsent& _consentManager;
    const TessoraCore::Analytics::GroupAndSampleFilter& _filter;
    const Advertisement::Mediation::MediationManager& _mediationManager;
    std::optional<Provider::FirebaseProvider> _firebaseProvider;
};

}  // namespace Tessora::Modules::Firebase::Analytics
