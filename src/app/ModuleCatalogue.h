// Every module of the app, a list for each layer. framework/modules/Module.h tells how to write a row.
#pragma once

#include "framework/modules/ModuleDeclaration.h"

namespace App {

using TessoraCore::Initialization::ModuleCatalogue;

/// Of two real modules that offer one interface, the earlier gets it.
ModuleCatalogue AllModules();

ModuleCatalogue FrameworkModules();
ModuleCatalogue DeviceModules();
ModuleCatalogue CoreModules();
ModuleCatalogue PrivacyModules();
ModuleCatalogue RemoteConfigModules();
ModuleCatalogue AdsModules();
ModuleCatalogue AnalyticsModules();
ModuleCatalogue GroupEventsModules();
ModuleCatalogue EngagementModules();
ModuleCatalogue DebugModules();
ModuleCatalogue PlaceholderModules();

}  // namespace App
