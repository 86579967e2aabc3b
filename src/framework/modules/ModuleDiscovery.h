// Decides which modules this run of the app has, and under which types they are found.
#pragma once

#include <span>
#include <vector>

#include "framework/configuration/IConfigurationManager.h"
#include "framework/modules/ModuleInitInfo.h"

namespace TessoraCore::Initialization {

/// Keeps the modules that are meant for this platform and switched on, and the placeholders of those that are not.
/// The map also has the registry of configurations, already with an instance, under `IConfigurationManager` and under
/// its class.
ModuleMap DiscoverModules(std::span<const ModuleDeclaration> classes,
                          const std::vector<Configuration::ConfigurationAsset>& assets);

/// The requests that some of the classes answer but none of the modules in the map: their answerers are switched off.
std::vector<TypeId> UnansweredRequests(std::span<const ModuleDeclaration> classes, const ModuleMap& map);

}  // namespace TessoraCore::Initialization
