// The base of the configuration assets, each of which is the file assets/Configurations/<Type>.json.
//
//     struct ShareConfiguration : AConfigurationScriptable {
//         std::string Message;
//     };
//     BOOST_DESCRIBE_STRUCT(ShareConfiguration, (AConfigurationScriptable), (Message))
#pragma once

#include <string>

#include "base/Describe.h"
#include "base/TypeId.h"

namespace TessoraCore::Configuration {

struct AConfigurationScriptable {
    virtual ~AConfigurationScriptable() = default;

    /// Whether the modules that are tied to this asset run.
    virtual bool IsEnabled() const { return Enabled; }

    /// "Ads" for `AdsConfiguration`.
    static std::string ShortName(TypeId type);

    bool Enabled = true;
};
BOOST_DESCRIBE_STRUCT(AConfigurationScriptable, (), (Enabled))

}  // namespace TessoraCore::Configuration
