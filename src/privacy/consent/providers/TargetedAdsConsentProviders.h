// The consent to targeted ads wherever the consent platform does not hold it.
#pragma once

#include "base/TypeId.h"
#include "privacy/consent/providers/AConsentProvider.h"

namespace Tessora::Modules::Consent::Providers {

class ATargetedAdsConsentProvider : public AWithdrawableConsentProvider {
public:
    static constexpr std::string_view Key = "targeted_ads";

    bool Initialize(bool isTermsFirstLaunch) final;
    ConsentStatus GetConsentStatus() const final { return ConsentStatus::Unknown; }
    virtual std::string_view Name() const = 0;

protected:
    /// Not called in the launch that migrates an old answer.
    virtual void OnAfterInitialization(bool isFirstLaunch) = 0;

private:
    std::string_view DataPrefsKey() const final { return Key; }
};

/// Lets the consent platform show a form of its own at every launch, should it need to. The outcome changes nothing.
class ATargetedAdsWithRequestConsentProvider : public ATargetedAdsConsentProvider {
protected:
    void OnAfterInitialization(bool isFirstLaunch) override;
};

/// Not given until the user gives it.
class OptInWithRequestConsentProvider final : public ATargetedAdsWithRequestConsentProvider {
    std::string_view Name() const override { return TypeName<OptInWithRequestConsentProvider>(); }
};

/// Given until the user withdraws it.
class OptOutWithRequestConsentProvider final : public ATargetedAdsWithRequestConsentProvider {
    std::string_view Name() const override { return TypeName<OptOutWithRequestConsentProvider>(); }
    void OnAfterInitialization(bool isFirstLaunch) override;
};

/// The stored answer and nothing else, for the developer pages to overwrite.
class ConcreteWithdrawableConsentProvider final : public ATargetedAdsConsentProvider {
    std::string_view Name() const override { return TypeName<ConcreteWithdrawableConsentProvider>(); }
    void OnAfterInitialization(bool) override {}
};

}  // namespace Tessora::Modules::Consent::Providers
