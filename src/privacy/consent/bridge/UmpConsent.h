// The consent platform through its Android plug-in.
#pragma once

#include <string_view>

#include "platform/java/JavaProxy.h"
#include "privacy/consent/bridge/IConsentBridge.h"

namespace Tessora::Modules::Consent::UmpConsent::Bridge::Android {

/// Every operation throws JavaError when the plug-in is missing.
class UmpConsent final : public IConsentBridge, public Platform::JavaProxy {
public:
    // Registers the callbacks once, before any request can hand this object to the plug-in.
    UmpConsent();

    void RequestConsentInfoUpdate(Handler<> onSuccess, FailureHandler onFailure) override;
    void ShowPrivacyOptionsForm(Handler<> onSuccess, FailureHandler onFailure, Handler<> onShown) override;
    void LoadAndShowConsentFormIfRequired(Handler<> onSuccess, FailureHandler onFailure) override;

    bool ArePrivacyOptionsRequired() const override;
    bool CanRequestAds() const override;
    void Reset() override;
    void SetTestDevice(bool isTestDevice) override;
    bool IsTestDeviceEnabled() const override;
    ConsentStatus GetConsentStatus() const override;
    Event<>& OnChanged() override { return _onChanged; }

private:
    /// Touched on the main thread only.
    struct OpenRequest {
        Handler<> OnSuccess;
        FailureHandler OnFailure;
        // The default lets the two requests that do not report a form's appearance be set from two
        // handlers.
        Handler<> OnShown = nullptr;
    };

    // The callbacks keep a reference to the slot and a view of the tag, so both must outlive them:
    // pass a member and a literal. The method names are copied.
    void AnswerOnCall(OpenRequest& request, std::string_view logTag, std::string_view success,
                      std::string_view failure);

    // With a slot for each kind, an information update and a form can be open together without
    // mixing up their handlers.
    OpenRequest _infoUpdate;
    OpenRequest _showForm;
    OpenRequest _loadAndShow;
    Event<> _onChanged;
};

}  // namespace Tessora::Modules::Consent::UmpConsent::Bridge::Android
