// How the social network knows the app.
#pragma once

#include <string>

#include "base/Describe.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace TessoraCore::Facebook {

// Holds three strings that stay empty until the configuration is filled in, and marks only the
// client token as secret.
struct FacebookConfiguration : Configuration::AConfigurationScriptable {
    std::string FacebookAppId;
    std::string FacebookDisplayName;
    std::string FacebookClientToken;

    // The member is named by text, so renaming the field means changing this string too.
    static constexpr FieldNote FieldNotes[] = {{.Member = "FacebookClientToken", .IsSecret = true}};
};
BOOST_DESCRIBE_STRUCT(FacebookConfiguration, (Configuration::AConfigurationScriptable),
                      (FacebookAppId, FacebookDisplayName, FacebookClientToken))

}  // namespace TessoraCore::Facebook
