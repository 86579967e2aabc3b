// The build settings of the iOS app.
#pragma once

#include <string>
#include <vector>

#include "base/Describe.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace TessoraCore::CoreConfigurations {

struct AlternateIosAppIcon {
    static constexpr int Dimension = 1024;

    /// `error` says what is wrong, and is empty when nothing is.
    bool IsValid(std::string& error) const;

    std::string Name;
    std::string Image;
};
BOOST_DESCRIBE_STRUCT(AlternateIosAppIcon, (), (Name, Image))

/// An image is a sprite's name.
struct IosConfiguration : Configuration::AConfigurationScriptable {
    bool IsEnabled() const override;
    const std::string& DefaultIcon() const { return IconDefault; }
    /// The largest first.
    std::vector<std::string> Icons() const;

    bool IsMigrationEnabled = false;
    bool UseStoryboardForLaunchScreen = false;
    std::string LaunchImageContentsFile;  ///< An asset's path.
    std::string Splash640x960, Splash640x1136, Splash1024x768, Splash2048x1536;
    std::string Iphone1X, Iphone2X, Iphone3X, Ipad1X, Ipad2X;
    std::string IconDefault, Icon180, Icon167, Icon152, Icon144, Icon120, Icon114, Icon76, Icon72, Icon57;
    std::vector<AlternateIosAppIcon> AlternativeAppIcons;
};
BOOST_DESCRIBE_STRUCT(IosConfiguration, (Configuration::AConfigurationScriptable),
                      (IsMigrationEnabled, UseStoryboardForLaunchScreen, LaunchImageContentsFile, Splash640x960,
                       Splash640x1136, Splash1024x768, Splash2048x1536, Iphone1X, Iphone2X, Iphone3X, Ipad1X, Ipad2X,
                       IconDefault, Icon180, Icon167, Icon152, Icon144, Icon120, Icon114, Icon76, Icon72, Icon57,
                       AlternativeAppIcons))

}  // namespace TessoraCore::CoreConfigurations
