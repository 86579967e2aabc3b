#include "privacy/consent/providers/UmpConsentProvider.h"

#include <string>
#include <utility>

#include "base/HandledException.h"
#include "base/Log.h"
#include "core/localization/LocalizationController.h"
#include "core/native/NativePopups.h"
#include "core/storage/DataCache.h"
#include "engine/tasks/Wait.h"
#include "privacy/consent/bridge/ConsentBridge.h"

namespace Tessora::Modules::Consent::Providers {

using namespace TessoraCore::Consent;
using TessoraCore::Popups::NativePopups;
using Trelvok::Localization::Core::LocalizationController;
using UmpConsent::Bridge::ConsentBridge;

namespace {

void OnFormRequestTimeout() {
    NativePopups::Notify(LocalizationController::Get("misc_error"),
                         LocalizationController::Get("ts_settings_consent_open_consent_form_error_message"),
                         LocalizationController::Get("misc_ok"));
}

}  // namespace

ConsentStatus UmpConsentProvider::GetConsentStatus() const {
    using enum UmpConsent::Bridge::ConsentStatus;
    switch (ConsentBridge::Instance().GetConsentStatus()) {
        case NotRequired: return ConsentStatus::NotRequired;
        case RequiredButNotObtained: return ConsentStatus::Required;
        case Obtained: return ConsentStatus::Obtained;
        default: return ConsentStatus::Unknown;
    }
}

bool UmpConsentProvider::IsConsentGiven() const {
    return ConsentBridge::Instance().CanRequestAds();
}

bool UmpConsentProvider::IsDataInitialized() const {
    return DataCache::HasData(DataKey);
}

bool UmpConsentProvider::Initialize(bool isTermsFirstLaunch) {
    _isConsentAnswered = IsConsentGiven();
    _isToldGiven = _isConsentAnswered;
    ConsentBridge::Instance().OnChanged().Add(this, &UmpConsentProvider::TellOfChange);
    if (IsDataInitialized() || !isTermsFirstLaunch) RequestAndShowForm();
    return false;
}

void UmpConsentProvider::GiveConsent() {
    if (IsDataInitialized()) {
        SaveAndMarkConsentGiven();
    } else {
        RequestAndShowForm();
    }
}

void UmpConsentProvider::ShowConsentForm(FormDismissedCallback onFormDismissed, FormFailureCallback onFailure) {
    const TaskHandle timeout = LaunchTimeoutTask(OnFormRequestTimeout);
    const auto onSuccess = [this, timeout, onFormDismissed = std::move(onFormDismissed)] {
        timeout.Stop();
        TellOfChange();
        if (onFormDismissed) onFormDismissed();
    };
    const auto onError = [timeout, onFailure = std::move(onFailure)](const std::string& reason) {
        timeout.Stop();
        if (!onFailure) return;
        NativePopups::Notify("Could not show consent form: " + reason);
        onFailure(reason);
    };
    // Once the form is up, the user may take any time over it.
    ConsentBridge::Instance().ShowPrivacyOptionsForm({this, onSuccess}, onError, [timeout] { timeout.Stop(); });
}

void UmpConsentProvider::RequestAndShowForm() {
    DataCache::SaveInt(DataKey, 1);
    const TaskHandle timeout = LaunchTimeoutTask({this, &UmpConsentProvider::OnConsentRequestTimeout});
    const auto onSuccess = [this, timeout] {
        timeout.Stop();
        ShowFormIfRequired();
    };
    const auto onFailure = [this, timeout](const std::string& reason) {
        Log::Warning("UmpConsentProvider Failed to request consent info: {}", reason);
        timeout.Stop();
        EndFlow();
    };
    ConsentBridge::Instance().RequestConsentInfoUpdate({this, onSuccess}, {this, onFailure});
}

void UmpConsentProvider::ShowFormIfRequired() {
    const auto onFailure = [this](const std::string& reason) {
        Log::Warning("UmpConsentProvider Failed to show consent form: {}", reason);
        SaveAndMarkConsentGiven();
    };
    try {
        ConsentBridge::Instance().LoadAndShowConsentFormIfRequired({this, &UmpConsentProvider::SaveAndMarkConsentGiven},
                                                                   {this, onFailure});
    } catch (const std::exception& error) {
        Log::Exception(HandledException(error, TypeId::Of<UmpConsentProvider>(),
                                        "Load and Show consent form native call failed."));
        EndFlow();
    }
}

void UmpConsentProvider::SaveAndMarkConsentGiven() {
    Log::Info("[UMP] Marking consent given.");
    DataCache::SaveInt(DataKey, 1);
    EndFlow();
}

void UmpConsentProvider::EndFlow() {
    _isConsentAnswered = true;
    _isToldGiven = IsConsentGiven();
    _onConsentGiven.Raise();
}

void UmpConsentProvider::TellOfChange() {
    const bool isGiven = IsConsentGiven();
    if (std::exchange(_isToldGiven, isGiven) == isGiven) return;
    if (isGiven) {
        _onConsentGiven.Raise();
    } else {
        _onConsentWithdrawn.Raise();
    }
}

void UmpConsentProvider::OnConsentRequestTimeout() {
    Log::Info("[UMP] Consent request timeout.");
    EndFlow();
}

TaskHandle UmpConsentProvider::LaunchTimeoutTask(Handler<> onTimeout) {
    return _timeouts.Start([onTimeout = std::move(onTimeout)]() -> Task<> {
        co_await Delay(Timeout);
        onTimeout();
    });
}

}  // namespace Tessora::Modules::Consent::Providers
