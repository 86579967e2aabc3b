// The app's one way to the consent platform.
#pragma once

#include "privacy/consent/bridge/IConsentBridge.h"

namespace Tessora::Modules::Consent::UmpConsent::Bridge {

class ConsentBridge {
public:
    static IConsentBridge& Instance();
};

}  // namespace Tessora::Modules::Consent::UmpConsent::Bridge
