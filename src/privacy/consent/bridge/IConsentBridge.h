// What the app can ask of the consent platform.
#pragma once

#include <string>

#include "base/Describe.h"
#include "base/Event.h"
#include "base/Handler.h"

namespace Tessora::Modules::Consent::UmpConsent::Bridge {

/// The numbers are the plug-in's.
enum class ConsentStatus { Unknown, NotRequired, RequiredButNotObtained, Obtained };
BOOST_DESCRIBE_ENUM(ConsentStatus, Unknown, NotRequired, RequiredButNotObtained, Obtained)

/// A request is answered once, later, on the main thread. It takes the place of one of its kind that is still open.
/// Any callback may be empty.
class IConsentBridge {
public:
    using FailureHandler = Handler<const std::string&>;

    virtual ~IConsentBridge() = default;

    virtual void RequestConsentInfoUpdate(Handler<> onSuccess, FailureHandler onFailure) = 0;
    /// `onShown` runs when the form appears, and `onSuccess` when it has been closed.
    virtual void ShowPrivacyOptionsForm(Handler<> onSuccess, FailureHandler onFailure, Handler<> onShown) = 0;
    virtual void LoadAndShowConsentFormIfRequired(Handler<> onSuccess, FailureHandler onFailure) = 0;

    virtual bool ArePrivacyOptionsRequired() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Reset() = 0;
    virtual void SetTestDevice(bool isTestDevice) = 0;
    virtual bool IsTestDeviceEnabled() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;

    /// Raised on the main thread after anything that may have changed what the platform allows: a request that
    /// succeeded, a reset, a change of the test device. Whoever asked for it, so the app's readers hear of it too.
    virtual Event<>& OnChanged() = 0;
};

}  // namespace Tessora::Modules::Consent::UmpConsent::Bridge
