// Chooses who holds the consent to targeted ads, by the device's country.
#pragma once

#include <memory>

#include "framework/contracts/consent/IConsentProvider.h"

namespace Tessora::Modules::Consent::Providers {

class ConsentProviderFactory {
public:
    static std::unique_ptr<TessoraCore::Consent::IWithdrawableConsentProvider> CreateConsentProvider();
};

}  // namespace Tessora::Modules::Consent::Providers
