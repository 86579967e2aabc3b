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
        // A service that started before the module hears the player's answers before it is told that the app is
        // active, since it may report the activation.
        TellAnswers();
        _service.ActivateApp();
        return FinalizeInitialization();
    }
    // A start that never ends leaves the service to the player's answers all the same: it has the events meanwhile.
    const OutsideWait::Request<> start =
        _start.emplace("The social service, asked to start,", Handler<>(this, &FacebookManager::OnInitComplete),
                       Handler<>(this, &FacebookManager::FollowAnswersAndOpen), OutsideWait::Late::Take);
    _service.Init(_service.Settings(), _testDevice.IsEnabled(), "en_US", [start] { start.Answer(); });
}

void FacebookManager::OnInitComplete() {
    // Whether the start ended well or not, the service hears the player's answers first: it takes events after a
    // failed start too, and decides what to do with them.
    TellAnswers();
    if (_service.IsInitialized()) return FinalizeInitialization();
    MediatorExtensions::LogException(
        _mediator, HandledException(FacebookInitFailureException("Facebook failed to initialize"), ""));
    _isReady = true;
    Open();
}

void FacebookManager::FinalizeInitialization() {
    Open();
    _isReady = true;
    MediatorExtensions::LogCrashlytics(_mediator, "FB init SUCCESS");
}

void FacebookManager::FollowAnswersAndOpen() {
    TellAnswers();
    Open();
}

void FacebookManager::TellAnswers() {
    // The answers came before the start, which waits for them: the service is told them now, not only at a change,
    // and told them again by a start that ends after its limit, in case it took its own defaults meanwhile.
    _service.SetAutoLogAppEventsEnabled(_consent.AreTermsAccepted());
    UpdateConsentStatus();
}

void FacebookManager::Open() {
    if (_facebookProvider.IsStarted()) return;
    if (auto* ads = _consent.Ads()) {
        ads->OnConsentWithdrawn().Add(this, &FacebookManager::UpdateConsentStatus);
        ads->OnConsentGiven().Add(this, &FacebookManager::UpdateConsentStatus);
    }
    _facebookProvider.Start();
}

void FacebookManager::UpdateConsentStatus() {
    const bool mayTrack = TessoraCore::Analytics::MayTrack(_consent, _att);
    _service.SetAdvertiserTrackingEnabled(mayTrack);
    _service.SetAdvertiserIDCollectionEnabled(mayTrack);
}

}  // namespace Tessora::Modules::Facebook
