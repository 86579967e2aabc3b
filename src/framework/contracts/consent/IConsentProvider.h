// One consent question and the player's answer to it.
#pragma once

#include <functional>
#include <string>

#include "base/Describe.h"
#include "base/Event.h"

namespace TessoraCore::Consent {

enum class ConsentType { None, Ump, TargetedAds };
BOOST_DESCRIBE_ENUM(ConsentType, None, Ump, TargetedAds)

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
BOOST_DESCRIBE_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained)

/// Either may be empty.
using FormDismissedCallback = std::function<void()>;
using FormFailureCallback = std::function<void(const std::string& error)>;

class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;

    virtual Event<>& OnConsentGiven() = 0;
    virtual bool IsConsentGiven() const = 0;

    /// Whether an answer is stored.
    virtual bool IsDataInitialized() const = 0;

    /// Whether the question is settled, either way, in this launch or an earlier one.
    virtual bool IsConsentAnswered() const = 0;

    /// Reads the stored answer, and tells whether this is the provider's own first launch.
    virtual bool Initialize(bool isTermsFirstLaunch) = 0;
    virtual void GiveConsent() = 0;
    virtual void ShowConsentForm(FormDismissedCallback onFormDismissed, FormFailureCallback onFailure) = 0;
};

/// The base is virtual so that an implementation can extend one of `IConsentProvider`.
class IWithdrawableConsentProvider : public virtual IConsentProvider {
public:
    virtual Event<>& OnConsentWithdrawn() = 0;
    virtual Consent::ConsentType ConsentType() const = 0;
    virtual void WithdrawConsent() = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
};

}  // namespace TessoraCore::Consent
