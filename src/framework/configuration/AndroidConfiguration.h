// The build settings of the Android app.
#pragma once

#include <string>
#include <vector>

#include "base/Describe.h"
#include "engine/app/Application.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace TessoraCore::CoreConfigurations {

/// An image is a sprite's name.
struct AndroidConfiguration : Configuration::AConfigurationScriptable {
    // Asks the platform when called, not a stored setting, so an asset read on another platform
    // stays registered but `IsConfigurationEnabled` gives false for it.
    bool IsEnabled() const override { return Application::Facts().Platform == RuntimePlatform::Android; }
    const std::string& DefaultIcon() const { return IconDefault; }
    // Lists `Icon192` alone; the round and adaptive icons are reached through their own fields.
    // When `Icon192` is unset the list still has one entry, an empty string.
    std::vector<std::string> Icons() const { return {Icon192}; }

    std::string GpgsGameId;
    bool UseEngineSplashScreen = false;
    std::string SplashScreen;
    bool RenderOutsideSafeArea = false;
    std::string IconDefault;
    std::string IconAdaptiveBackground432;
    std::string IconAdaptiveForeground432;
    std::string IconRound192;
    std::string Icon192;
    bool OptimizeAdInitialization = true;
    bool OptimizeAdLoading = true;
};
// `FieldOutline` walks the fields described here, so a new field must be added to this list too or
// it stays out of the outline.
BOOST_DESCRIBE_STRUCT(AndroidConfiguration, (Configuration::AConfigurationScriptable),
                      (GpgsGameId, UseEngineSplashScreen, SplashScreen, RenderOutsideSafeArea, IconDefault,
                       IconAdaptiveBackground432, IconAdaptiveForeground432, IconRound192, Icon192,
                       OptimizeAdInitialization, OptimizeAdLoading))

}  // namespace TessoraCore::CoreConfigurations
