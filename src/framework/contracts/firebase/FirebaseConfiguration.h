// Switches the analytics SDK on.
#pragma once

#include <string>

#include "base/Describe.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace TessoraCore::Firebase {

struct FirebaseConfiguration : Configuration::AConfigurationScriptable {
    /// The text of the project's configuration file, which holds its keys.
    std::string FireBaseConfigFile;

    static constexpr FieldNote FieldNotes[] = {{.Member = "FireBaseConfigFile", .IsSecret = true}};
};
BOOST_DESCRIBE_STRUCT(FirebaseConfiguration, (Configuration::AConfigurationScriptable), (FireBaseConfigFile))

}  // namespace TessoraCore::Firebase
