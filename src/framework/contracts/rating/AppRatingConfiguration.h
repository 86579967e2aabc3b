// The rating prompt's view, and who chooses its moment.
#pragma once

#include <string>

#include "base/Describe.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace Tessora::Modules::AppRating {

struct AppRatingConfiguration : TessoraCore::Configuration::AConfigurationScriptable {
    /// Whether the game triggers the rating check itself.
    bool IsHandledManually = false;
    std::string AppRatingViewTemplate;
};
BOOST_DESCRIBE_STRUCT(AppRatingConfiguration, (TessoraCore::Configuration::AConfigurationScriptable),
                      (IsHandledManually, AppRatingViewTemplate))

}  // namespace Tessora::Modules::AppRating
