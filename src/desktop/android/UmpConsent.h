// Stands in for the consent platform's plug-in, with its consent form and its privacy options.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "desktop/Device.h"
#include "desktop/device/SavedState.h"
#include "desktop/services/Reply.h"

namespace Desktop {

/// It asks in Europe, and on a test device. There, ads may be requested only with consent. Main thread only.
class UmpConsent {
public:
    static constexpr std::string_view Section = "UmpConsent";

    struct Behaviour {
        Reply InfoUpdate;
        /// For these two, the delay is the time until the form appears.
        Reply ConsentForm;
        Reply PrivacyOptionsForm;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (InfoUpdate, ConsentForm, PrivacyOptionsForm), (), ())
    };

    UmpConsent(const Device& device, Behaviour behaviour);

private:
    using Listener = const Platform::JavaObject&;

    enum class Status { Unknown, NotRequired, Required, Obtained };

    struct State {
        /// Whether the platform has ever been reached. Until then it knows nothing of the region.
        bool HasInfo = false;
        std::optional<bool> HasConsented;
        bool IsTestDevice = false;

        BOOST_DESCRIBE_CLASS(State, (), (HasInfo, HasConsented, IsTestDevice), (), ())
    };

    Status GetConsentStatus() const;
    bool ArePrivacyOptionsRequired() const;
    bool CanRequestAds() const;
    void Reset();
    void SetTestDevice(bool isTestDevice);

    void RequestConsentInfoUpdate(Listener listener);
    void LoadAndShowConsentFormIfRequired(Listener listener);
    void ShowPrivacyOptionsForm(Listener listener);

    /// Goes on to `onReached`, or answers with the failure callback.
    void ReachServer(Reply reply, Listener listener, const char* failure, std::function<void()> onReached) const;
    Dialog ConsentForm(Listener listener);
    Dialog PrivacyOptionsForm(Listener listener);
    void Store(bool hasConsented);

    const Device& _device;
    const Behaviour _behaviour;
    SavedState<State> _state;
};

}  // namespace Desktop
