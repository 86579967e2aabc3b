/*
 * Gives callers the shared Android implementation as an interface, so they need not know its
 * class.
 */
#include "privacy/consent/bridge/ConsentBridge.h"

#include "base/Global.h"
#include "privacy/consent/bridge/UmpConsent.h"

namespace Tessora::Modules::Consent::UmpConsent::Bridge {

IConsentBridge& ConsentBridge::Instance() {
    return Global<Android::UmpConsent>::Get();
}

}  // namespace Tessora::Modules::Consent::UmpConsent::Bridge
