// The acceptance of the terms of service and the privacy policy. It cannot be taken back.
#pragma once

#include "privacy/consent/providers/AConsentProvider.h"

namespace Tessora::Modules::Consent::Providers {

class TermsConsentProvider final : public AConsentProvider {
public:
    static constexpr std::string_view Key = "consent3_terms";

    /// Finds out for itself whether this is the first launch of the terms.
    bool Initialize(bool isTermsFirstLaunch) override;

private:
    std::string_view DataPrefsKey() const override { return Key; }
};

}  // namespace Tessora::Modules::Consent::Providers
