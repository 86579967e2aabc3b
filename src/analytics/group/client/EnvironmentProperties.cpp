/*
 * Finds the keys of a named environment in the platform's settings.
 */
#include "analytics/group/client/EnvironmentProperties.h"

#include <fmt/format.h>

#include "platform/Settings.h"

namespace Farrowby::WendrixEvents {

std::optional<EnvironmentProperties> EnvironmentsDefinition::GetEnvironmentProperties(std::string_view name) {
    // Checked before the name goes into a setting's key, so any other name reads no setting and
    // gives nothing.
    if (name != "production" && name != "staging") return std::nullopt;
    return EnvironmentProperties{.ApiKey = Platform::Setting(fmt::format("group_events.{}.api_key", name)),
                                 .HmacKey = Platform::Setting(fmt::format("group_events.{}.hmac_key", name))};
}

}  // namespace Farrowby::WendrixEvents
