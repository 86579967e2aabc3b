// The group events service's environments and their keys.
#pragma once

#include <string>

#include "base/Describe.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace Tessora::Modules::Wendrix {

// Holds a separate pair of keys for production and for staging, together with the environment
// chosen, which is production unless the configuration sets another.
enum class WendrixEnvironment { Production, Staging };
BOOST_DESCRIBE_ENUM(WendrixEnvironment, Production, Staging)

struct WendrixConfiguration : TessoraCore::Configuration::AConfigurationScriptable {
    WendrixEnvironment Environment = WendrixEnvironment::Production;
    std::string ProdApiKey;
    std::string ProdHMacKey;
    std::string StagingApiKey;
    std::string StagingHMacKey;

    // Each of the four keys has its own entry, since a note covers one member. A further key needs
    // an entry here to be marked secret, and a place in the describe list below to be part of the
    // description.
    static constexpr FieldNote FieldNotes[] = {
        {.Member = "ProdApiKey", .IsSecret = true},
        {.Member = "ProdHMacKey", .IsSecret = true},
        {.Member = "StagingApiKey", .IsSecret = true},
        {.Member = "StagingHMacKey", .IsSecret = true},
    };
};
BOOST_DESCRIBE_STRUCT(WendrixConfiguration, (TessoraCore::Configuration::AConfigurationScriptable),
                      (Environment, ProdApiKey, ProdHMacKey, StagingApiKey, StagingHMacKey))

}  // namespace Tessora::Modules::Wendrix
