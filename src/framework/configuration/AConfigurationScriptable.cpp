/*
 * Shortens a configuration type's name by cutting two words out of it.
 */
#include "framework/configuration/AConfigurationScriptable.h"

#include "base/text/Strings.h"

namespace TessoraCore::Configuration {

std::string AConfigurationScriptable::ShortName(TypeId type) {
    // In two steps, `AdsConfigurationScriptable` becomes `AdsScriptable` and then `Ads`.
    return Replace(Replace(type.Name(), "Configuration", ""), "Scriptable", "");
}

}  // namespace TessoraCore::Configuration
