// How the attribution service knows the app.
#pragma once

#include <string>

#include "base/Describe.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace TessoraCore::AppsFlyer {

struct AppsFlyerConfiguration : Configuration::AConfigurationScriptable {
    std::string TrackerId;  ///< The developer's key.
    std::string AppleId;

    static constexpr FieldNote FieldNotes[] = {{.Member = "TrackerId", .IsSecret = true}};
};
BOOST_DESCRIBE_STRUCT(AppsFlyerConfiguration, (Configuration::AConfigurationScriptable), (TrackerId, AppleId))

}  // namespace TessoraCore::AppsFlyer
