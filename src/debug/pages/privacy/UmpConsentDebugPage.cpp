/*
 * Drives the consent bridge by hand: it starts the bridge's requests, reports their success or
 * failure in native popups, and switches the test device. The buttons act on the shared bridge
 * instance, so their effects are not confined to this page. RemoveProviderPrefs goes further, as
 * it also deletes the stored answer and withdraws consent from the provider in use.
 */
#include "debug/pages/privacy/UmpConsentDebugPage.h"

#include <string>
#include <string_view>

#include "base/Log.h"
#include "base/text/Format.h"
#include "core/native/Native.h"
#include "core/native/NativePopups.h"
#include "debug/menu/DebugMenuSystem.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/contracts/consent/IConsent.h"
#include "privacy/consent/bridge/ConsentBridge.h"
#include "privacy/consent/providers/TargetedAdsConsentProviders.h"
#include "privacy/consent/providers/UmpConsentProvider.h"

namespace Tessora::Modules::Consent::UmpConsent {
namespace {

using namespace Providers;
using Bridge::ConsentBridge;
using TessoraCore::Popups::NativePopups;

// The handler keeps a view of the name, not a copy, so the characters must outlive the request.
// The callers pass views of string literals, which last for the whole run.
Handler<> SuccessNotice(std::string_view request) {
    return [request] { NativePopups::Notify(Format("{0} Succeeded.", request)); };
}

// The same lifetime rule holds for the name here; the error text is used only during the call.
Bridge::IConsentBridge::FailureHandler FailureNotice(std::string_view request) {
    return [request](const std::string& error) {
        NativePopups::Notify(Format("{0} failed with error: {1}", request, error));
    };
}

}  // namespace

void UmpConsentDebugPage::BuildPage() {
    // The lambdas below keep this reference after BuildPage returns, which relies on the instance
    // being a lasting one and not a local.
    auto& bridge = ConsentBridge::Instance();
    AddText("Country Code", TessoraCore::Utilities::Native::CountryCode());
    AddText("TestDeviceEnabled", [&bridge] { return ToText(bridge.IsTestDeviceEnabled()); });
    // Reads the flag at the press, so it flips the present state and not the one at build time.
    AddButton("Toggle Test Device", [&bridge] { bridge.SetTestDevice(!bridge.IsTestDeviceEnabled()); });
    AddButton("Remove Provider Prefs", {this, &UmpConsentDebugPage::RemoveProviderPrefs});
    AddRequests();
    AddButton("Are Privacy Options Required", [&bridge] {
        NativePopups::Notify(
            Format("Privacy options {0} required.", bridge.ArePrivacyOptionsRequired() ? "are" : "are not"));
    });
    AddDualButtons(
        "Can Request Ads",
        [&bridge] {
            NativePopups::Notify(Format("Ads {0} be requested.", bridge.CanRequestAds() ? "can" : "can not"));
        },
        "Reset", [&bridge] { bridge.Reset(); });
}

void UmpConsentDebugPage::AddRequests() {
    AddButton("Request Consent Info Update", [] {
        constexpr std::string_view request = "RequestConsentInfoUpdate";
        ConsentBridge::Instance().RequestConsentInfoUpdate(SuccessNotice(request), FailureNotice(request));
    });
    AddButton("Load and Show Consent form if required", [] {
        constexpr std::string_view request = "LoadAndShowConsentFormIfRequired";
        ConsentBridge::Instance().LoadAndShowConsentFormIfRequired(SuccessNotice(request), FailureNotice(request));
    });
    AddButton("Show Privacy Options Form", [] {
        constexpr std::string_view request = "ShowPrivacyOptionsForm";
        ConsentBridge::Instance().ShowPrivacyOptionsForm(SuccessNotice(request), FailureNotice(request), nullptr);
    });
}

void UmpConsentDebugPage::RemoveProviderPrefs() {
    // A temporary provider withdraws here. The one in use is a separate object, dealt with at the
    // end.
    ConcreteWithdrawableConsentProvider().WithdrawConsent();
    PreferenceStore::DeleteKey(UmpConsentProvider::DataKey);
    ConsentBridge::Instance().Reset();

    // The provider in use read the store at launch, and would go on with the old answer.
    auto* consent = MenuSystem.FindModule<TessoraCore::Consent::IConsent>();
    // By now the stored answer is deleted and the bridge reset. Only the live provider is out of
    // reach, so the reason is logged and shown.
    if (!consent) {
        const std::string why = MenuSystem.WhyMissing(TypeId::Of<TessoraCore::Consent::IConsent>());
        Log::Error("{0} The consent in use keeps its answer until the next launch.", why);
        NativePopups::Notify(why);
        return;
    }
    auto* inUse = consent->Ads();
    // There may be no provider, and one without consent has nothing to withdraw.
    if (inUse && inUse->IsConsentGiven()) inUse->WithdrawConsent();
}

}  // namespace Tessora::Modules::Consent::UmpConsent
