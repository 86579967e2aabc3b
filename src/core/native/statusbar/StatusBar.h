// The module that decides, once, whether the system's status bar stays visible over the game.
#pragma once

#include "base/Describe.h"
#include "framework/configuration/AConfigurationScriptable.h"
#include "framework/configuration/IConfigurationManager.h"

namespace Tessora::TessoraPlugins::StatusBarManager {

struct StatusBarConfiguration : TessoraCore::Configuration::AConfigurationScriptable {
    /// Only where a cutout at the top takes that strip of the screen anyway.
    bool ShowStatusBar = false;
};
BOOST_DESCRIBE_STRUCT(StatusBarConfiguration, (TessoraCore::Configuration::AConfigurationScriptable), (ShowStatusBar))

class StatusBar {
public:
    explicit StatusBar(TessoraCore::Configuration::IConfigurationManager& configurationManager);

private:
    static bool DoesTopCutoutExist();
};

/// Leaves the status bar alone.
class PlaceholderStatusBar {};

}  // namespace Tessora::TessoraPlugins::StatusBarManager
