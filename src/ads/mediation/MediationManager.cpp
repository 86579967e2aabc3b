/*
 * Settles the mediation setup in `PostInit` and passes settings, consent and test mode to the
 * plug-in's client. `PostInit` reads the remote values, picks the mediation type and builds the
 * runtime data from them; `InitializeClient` later sends that data, so it belongs after
 * `PostInit`. Consent is remembered as last sent, to avoid repeats.
 */
#include "ads/mediation/MediationManager.h"

#include "ads/configuration/AdsDataUtils.h"
#include "core/native/NativePopups.h"
#include "core/storage/DataCache.h"
#include "core/threading/ActionExtensions.h"
#include "privacy/consent/ConsentUtilities.h"

namespace Tessora::Modules::Advertisement::Mediation {

using namespace TessoraCore;
namespace AdsDataUtils = TessoraCore::Ads::AdsDataUtils;

MediationManager::MediationManager(Mediator::IMediator&, Configuration::IConfigurationManager& configurations,
                                   Consent::IConsent& consent, Firebase::RemoteConfig::IRemoteConfig& remoteConfig)
    : _consent(consent),
      _remoteConfig(remoteConfig),
      _adsConfiguration(configurations.Get<AdsDataUtils::AdsConfiguration>()),
      _client(Client::Api::CreateMediationClient()),
      _mrec([this] { return DeviceDensity(); }) {
    _client->OnAdInspectorFailedToOpen.Add(this, &MediationManager::OnInspectorFailed);
}

void MediationManager::PostInit() {
    const auto remoteData = AdsDataUtils::ReadRemoteData(_remoteConfig);
    _mediationType = AdsDataUtils::AdsMediationType(_adsConfiguration, remoteData);
    _runtimeData = AdsDataUtils::CreateMediationData(_adsConfiguration, remoteData, _mediationType, ShouldStartAmazon(),
                                                     _remoteConfig);
    _testModeKey = _adsConfiguration.MediationDataFor(_mediationType)->TestModePrefsKey;
    // Set once the key is known and before the next call, because `IsTestModeEnabled` answers
    // false until then and a stored switch would be passed on as off.
    _isSetUp = true;
    UpdateTestDeviceStatus();
    CatchUpOnConsent();
}

void MediationManager::InitializeClient(Client::Api::AllowedFormats allowed) {
    _client->Initialize(DataCache::Serialize(_runtimeData), allowed);
}

bool MediationManager::ShouldStartAmazon() const {
    using enum Consent::ConsentStatus;
    // Without an ads consent object the status counts as unknown, which allows the start.
    // `PostInit` writes the answer into the runtime data, so a later change of status does not
    // alter that data.
    const auto status = _consent.Ads() ? _consent.Ads()->GetConsentStatus() : Unknown;
    return status == Unknown || status == NotRequired;
}

void MediationManager::UpdateConsentStatus(bool isInOptInCountry, bool isConsentGiven) {
    _client->UpdateConsentStatus(isInOptInCountry, isConsentGiven);
    _lastSentConsent = isConsentGiven;
}

void MediationManager::CatchUpOnConsent() {
    const bool isGiven = !_consent.Ads() || _consent.Ads()->IsConsentGiven();
    // The optional starts empty and so differs from both answers, which makes the first call send.
    // After that only a changed answer is sent.
    if (_lastSentConsent != isGiven) UpdateConsentStatus(Consent::ConsentUtilities::IsOptInUser(), isGiven);
}

bool MediationManager::IsTestModeEnabled() const {
    return _isSetUp && DataCache::HasData(_testModeKey);
}

void MediationManager::SetTestModeEnabled(bool isEnabled) {
    if (!_isSetUp) return;
    if (isEnabled) {
        // The key's presence is the switch; `IsTestModeEnabled` does not read the value.
        DataCache::SaveString(_testModeKey, _testModeKey, true);
    } else {
        DataCache::RemoveData(_testModeKey);
    }
}

void MediationManager::OpenAdDebugInspector() {
    // Set before the call, so that a failure reported during it is not ignored. It is atomic
    // because the report may come on another thread.
    _wasInspectorAskedFor = true;
    _client->OpenDebugInspector();
}

void MediationManager::OnInspectorFailed(const std::string& errorMessage) {
    if (!_wasInspectorAskedFor) return;
    // The message is copied into the lambda, since the reference may be gone by the time the main
    // thread runs it.
    Extensions::ActionExtensions::InvokeOnMainThread(
        [errorMessage] { Popups::NativePopups::Notify("Ad Inspector failed to show.\n\n" + errorMessage); });
}

const std::string& MediationManager::AdaptersStatus() {
    if (_adaptersStatus.empty()) _adaptersStatus = _client->AdaptersStatus();
    return _adaptersStatus;
}

}  // namespace Tessora::Modules::Advertisement::Mediation
