#include "analytics/social/FacebookManager.h"

#include "analytics/CollectionConsent.h"
#include "base/HandledException.h"
#include "framework/bus/MediatorExtensions.h"
#include "platform/Platform.h"

namespace Tessora::Modules::Facebook {

using TessoraCore::Mediator::MediatorExtensions;

FacebookManager::FacebookManager(TessoraCore::Consent::IConsent& consent, TessoraCore::Mediator::IMediator& mediator,
                                 TessoraCore::DebugSystem::IDebugMenuController& testDevice,
                                 TessoraCore::Analytics::GroupAndSampleFilter& filter, TessoraCore::Att::IAtt& att)
    : _consent(consent),
      _att(att),
      _testDevice(testDevice),
      _mediator(mediator),
      _service(Platform::Get<Platform::ISocialService>()),
      _facebookProvider(mediator, filter) {}

void FacebookManager::PostInit() {
    if (_service.IsInitialized()) {
        _service.ActivateApp();
        FinalizeInitialization();
    } else {
        _service.Init(_service.Settings(), _testDevice.IsEnabled(), "en_US",
                      Handler<>(this, &FacebookManager::OnInitComplete));
    }
    // The service takes events before its start has ended, as it does on a phone.
    _facebookProvider.Start();
}

void FacebookManager::OnInitComplete() {
    if (!_service.IsInitialized()) {
        MediatorExtensions::LogException(
            _mediator, HandledException(FacebookInitFailureException("Facebook failed to initialize"), ""));
        _isReady = true;
        return;
    }
    _service.SetAutoLogAppEventsEnabled(_consent.AreTermsAccepted());
    UpdateConsentStatus();
    FinalizeInitialization();
}

void FacebookManager::FinalizeInitialization() {
    if (auto* ads = _consent.Ads()) {
        ads->OnConsentWithdrawn().Add(this, &FacebookManager::UpdateConsentStatus);
        ads->OnConsentGiven().Add(this, &FacebookManager::UpdateConsentStatus);
    }
    _isReady = true;
    MediatorExtensions::LogCrashlytics(_mediator, "FB init SUCCESS");
}

void FacebookManager::UpdateConsentStatus() {
    const bool mayTrack = TessoraCore::Analytics::MayTrack(_consent, _att);
    _service.SetAdvertiserTrackingEnabled(mayTrack);
    _service.SetAdvertiserIDCollectionEnabled(mayTrack);
}

}  // namespace Tessora::Modules::Facebook
