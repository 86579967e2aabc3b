// The keys under which the app reports to one environment of the group events service.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Farrowby {

/// Both are secret.
struct EnvironmentProperties {
    /// Identifies the app, and is the first label of the service's host name.
    std::string ApiKey;
    /// Signs each package.
    std::string HmacKey;

    bool operator==(const EnvironmentProperties&) const = default;
};

namespace WendrixEvents::EnvironmentsDefinition {

/// For "production" and "staging": the settings "group_events.<name>.api_key" and "group_events.<name>.hmac_key".
std::optional<EnvironmentProperties> GetEnvironmentProperties(std::string_view name);

}  // namespace WendrixEvents::EnvironmentsDefinition

}  // namespace Farrowby
