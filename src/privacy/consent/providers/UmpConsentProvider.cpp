#include "privacy/consent/providers/UmpConsentProvider.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/HandledException.h"
#include "base/Log.h"
#include "core/localization/LocalizationController.h"
#include "core/native/NativePopups.h"
#include "core/storage/DataCache.h"
#include "engine/tasks/OutsideWait.h"
#include "framework/bus/IMediator.h"
#include "framework/modules/Services.h"
#include "privacy/consent/bridge/ConsentBridge.h"

namespace Tessora::Modules::Consent::Providers {

using namespace TessoraCore::Consent;
using TessoraCore::Popups::NativePopups;
using Trelvok::Localization::Core::LocalizationController;
using UmpConsent::Bridge::ConsentBridge;

namespace {

/// The answer of a request that either succeeds or fails with a reason.
using Outcome = std::optional<std::string>;

/// Runs `onTimeout` after `Timeout`, unless the request has been answered by then: by the end of the form's request, or
/// for the privacy options by the form's appearing.
OutsideWait::Request<> LaunchTimeoutTask(std::string what, std::function<void()> onTimeout) {
    return {std::move(what), nullptr, std::move(onTimeout), OutsideWait::Late::Drop, UmpConsentProvider::Timeout};
}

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
    TessoraCore::Services::Mediator()->InvokeOrListen(this, &UmpConsentProvider::OnLocalDataWiped);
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
    const auto form = LaunchTimeoutTask("The consent platform, asked for its privacy options,",
                                        Handler<>(this, OnFormRequestTimeout));
    const auto onSuccess = [this, form, onFormDismissed = std::move(onFormDismissed)] {
        form.Answer();
        // A choice made here is an answer, and ends a flow of the start that has none yet.
        if (_isFlowOpen) {
            EndFlow();
        } else {
            _isConsentAnswered = true;
            TellOfChange();
        }
        if (onFormDismissed) onFormDismissed();
    };
    const auto onError = [form, onFailure = std::move(onFailure)](const std::string& reason) {
        form.Answer();
        if (!onFailure) return;
        NativePopups::Notify("Could not show consent form: " + reason);
        onFailure(reason);
    };
    ConsentBridge::Instance().ShowPrivacyOptionsForm({this, onSuccess}, {this, onError}, [form] { form.Answer(); });
}

void UmpConsentProvider::RequestAndShowForm() {
    DataCache::SaveInt(DataKey, 1);
    _isFlowOpen = true;
    const auto onOutcome = [this](const Outcome& failure) {
        if (!failure) {
            ShowFormIfRequired();
            return;
        }
        Log::Warning("UmpConsentProvider Failed to request consent info: {}", Log::Quote(*failure));
        EndFlow();
    };
    const OutsideWait::Request<Outcome> request(
        "The consent platform, asked for the consent information,", Handler<Outcome>(this, onOutcome),
        Handler<>(this, &UmpConsentProvider::OnConsentRequestTimeout), OutsideWait::Late::Take, Timeout);
    ConsentBridge::Instance().RequestConsentInfoUpdate(
        [request] { request.Answer(std::nullopt); }, [request](const std::string& reason) { request.Answer(reason); });
}

void UmpConsentProvider::ShowFormIfRequired() {
    // The platform tells nothing until the form has been answered, which may be never: after `Timeout` the start goes
    // on without consent, and the answer, whenever it comes, tells what it changes.
    const auto form = LaunchTimeoutTask("The consent platform, asked for its consent form,",
                                        Handler<>(this, &UmpConsentProvider::OnConsentFormTimeout));
    const auto onSuccess = [this, form] {
        form.Answer();
        SaveAndMarkConsentGiven();
    };
    const auto onFailure = [this, form](const std::string& reason) {
        form.Answer();
        Log::Warning("UmpConsentProvider Failed to show consent form: {}", Log::Quote(reason));
        SaveAndMarkConsentGiven();
    };
    try {
        ConsentBridge::Instance().LoadAndShowConsentFormIfRequired({this, onSuccess}, {this, onFailure});
    } catch (const std::exception& error) {
        form.Abandon();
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
    // What comes after the end, a late answer, the form that it brought or that form's time-out, is no new end: the
    // readers have heard it and went on, so they hear only what it changes.
    if (!std::exchange(_isFlowOpen, false)) return TellOfChange();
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

void UmpConsentProvider::OnLocalDataWiped(const TessoraCore::DeleteAccount::LocalDataWiped&) {
    // Whatever the platform still answers, or a time-out still ends, was asked for data that are gone, and nothing but
    // the way out may follow: every request that is open falls silent, and no form follows its information.
    EndLife();
}

void UmpConsentProvider::OnConsentFormTimeout() {
    // The platform has not said yes, so the app goes on without consent until the form is answered.
    EndFlow();
}

}  // namespace Tessora::Modules::Consent::Providers
