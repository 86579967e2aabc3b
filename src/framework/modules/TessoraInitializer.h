// Starts the app's modules across the engine's start-up phases, and frees them when the engine stops.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "engine/app/Engine.h"
#include "framework/configuration/ConfigurationCatalogue.h"
#include "framework/modules/ModuleInitInfo.h"

namespace TessoraCore::Initialization {

/// What an app is made of.
struct Catalogues {
    ModuleCatalogue Modules;
    Configuration::ConfigurationCatalogue Configurations;
};

/// Main thread only.
class TessoraInitializer {
public:
    /// One for each phase. That of `AfterCodeLoaded` fills the map and creates every module that need not wait.
    static std::vector<StartupHook> Hooks(Catalogues catalogues);

    static const ModuleMap& ModuleInfoMap();
    /// The map's values, so a module is listed once for each of its keys.
    static std::vector<std::shared_ptr<ModuleInitInfo>> ExistingModules();
    static Event<const ModuleInitInfo&>& OnModuleInitialized();
    /// The milliseconds that each step of the run took.
    static const OrderedMap<std::string, std::int64_t>& TimePerProcess();

    /// The module that is mapped under a class or an interface; null when there is none, or it is not yet created.
    template <class T>
    static T* Find() {
        const auto found = ModuleInfoMap().find(TypeId::Of<T>());
        return found == ModuleInfoMap().end() ? nullptr : found->second->template InstanceAs<T>();
    }
};

}  // namespace TessoraCore::Initialization
