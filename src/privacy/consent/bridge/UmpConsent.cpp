/*
 * Sends each request to the Android plug-in and brings its answer back to the main thread. A
 * request puts its handlers into the slot of its kind and passes this object as the callback
 * target. The plug-in then calls one of the methods registered in the constructor, which queues
 * the work that empties the slot and runs the handler. Queries go straight to the plug-in and
 * return its reply.
 */
#include "privacy/consent/bridge/UmpConsent.h"

#include <functional>
#include <string>
#include <utility>

#include "base/Log.h"
#include "core/threading/ThreadManager.h"
#include "platform/java/Java.h"

namespace Tessora::Modules::Consent::UmpConsent::Bridge::Android {
namespace {

Platform::JavaObject NativeClass() {
    return Platform::KeptInstance("com.trelvok.android.umpconsent.UmpConsent");
}

void RunOnMainThread(std::function<void()> action) {
    TessoraCore::Utilities::Threading::ThreadManager::Instance().RunOnMainThread(std::move(action));
}

}  // namespace

UmpConsent::UmpConsent() : JavaProxy("com.trelvok.android.umpconsent.IUmpConsentCallbacks") {
    AnswerOnCall(_infoUpdate, "UmpConsent.InfoUpdate", "onInfoUpdateSuccess", "onInfoUpdateFailure");
    AnswerOnCall(_showForm, "UmpConsent.ShowForm", "onShowFormSuccess", "onShowFormFailure");
    AnswerOnCall(_loadAndShow, "UmpConsent.LoadAndShow", "onLoadAndShowSuccess", "onLoadAndShowFailure");
    // The slot stays filled here, because the form's closing or failure has still to be answered
    // from it.
    OnCall("onShowFormAppeared", [this] { RunOnMainThread([this] { _showForm.OnShown(); }); });
}

void UmpConsent::RequestConsentInfoUpdate(Handler<> onSuccess, FailureHandler onFailure) {
    // Filled before the call, so that even an immediate answer finds its handlers.
    _infoUpdate = {std::move(onSuccess), std::move(onFailure)};
    NativeClass().Call("requestConsentInfoUpdate", *this);
}

void UmpConsent::ShowPrivacyOptionsForm(Handler<> onSuccess, FailureHandler onFailure, Handler<> onShown) {
    _showForm = {std::move(onSuccess), std::move(onFailure), std::move(onShown)};
    NativeClass().Call("showPrivacyOptionsForm", *this);
}

void UmpConsent::LoadAndShowConsentFormIfRequired(Handler<> onSuccess, FailureHandler onFailure) {
    _loadAndShow = {std::move(onSuccess), std::move(onFailure)};
    NativeClass().Call("loadAndShowConsentFormIfRequired", *this);
}

bool UmpConsent::ArePrivacyOptionsRequired() const {
    return NativeClass().Call<bool>("arePrivacyOptionsRequired");
}

bool UmpConsent::CanRequestAds() const {
    return NativeClass().Call<bool>("canRequestAds");
}

void UmpConsent::Reset() {
    NativeClass().Call("reset");
    // No callback follows a reset, so the change is raised here, on the caller's thread. Listeners
    // expect the main thread, so call it from there.
    _onChanged.Raise();
}

void UmpConsent::SetTestDevice(bool isTestDevice) {
    NativeClass().Call("setTestDevice", isTestDevice);
    _onChanged.Raise();
}

bool UmpConsent::IsTestDeviceEnabled() const {
    return NativeClass().Call<bool>("isTestDeviceEnabled");
}

ConsentStatus UmpConsent::GetConsentStatus() const {
    // The plug-in's int is cast straight to the enumerator, 3 to Obtained, so the enum must keep
    // its order.
    return NativeClass().Call<ConsentStatus>("getConsentStatus");
}

void UmpConsent::AnswerOnCall(OpenRequest& request, std::string_view logTag, std::string_view success,
                              std::string_view failure) {
    OnCall(success, [this, &request, logTag] {
        RunOnMainThread([this, &request, logTag] {
            Log::Info("{}: onSuccess", logTag);
            // The slot is emptied before the handler runs, so a handler may start another request
            // of the same kind without losing it.
            std::exchange(request, {}).OnSuccess();
            _onChanged.Raise();
        });
    });
    OnCall(failure, [&request, logTag](const std::string& reason) {
        // The reason is copied, because the reference may end with the Java call, before the main
        // thread gets to this.
        RunOnMainThread([&request, logTag, reason] {
            Log::Info("{}: onError: {}", logTag, Log::Quote(reason));
            std::exchange(request, {}).OnFailure(reason);
        });
    });
}

}  // namespace Tessora::Modules::Consent::UmpConsent::Bridge::Android
