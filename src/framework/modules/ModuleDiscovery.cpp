#include "framework/modules/ModuleDiscovery.h"

#include <algorithm>
#include <memory>

#include "engine/app/Application.h"
#include "framework/configuration/ConfigurationManager.h"
#include "framework/modules/Module.h"

namespace TessoraCore::Initialization {

using namespace Attributes;
using namespace Configuration;

namespace {

using Record = std::shared_ptr<ModuleInitInfo>;

/// Discovery needs a registry at once. Modules get the one that is made, of the same assets, after the first scene.
Record ConfigurationRecord(const std::vector<ConfigurationAsset>& assets) {
    ModuleDeclaration declaration =
        Module<ConfigurationManager, IConfigurationManager>().In(ModuleLoadPhase::AfterSceneLoad);
    declaration.Create = [assets](auto) { return std::make_shared<ConfigurationManager>(assets); };
    auto record = std::make_shared<ModuleInitInfo>(declaration);
    record->Instance = record->Create({});
    return record;
}

bool IsForThisPlatform(PlatformConfigurations platform) {
    const AppFacts& app = Application::Facts();
    if (app.IsEditor && platform != PlatformConfigurations::All) return false;
    return PlatformConfigurationsExtension::IsFor(platform, app.Platform);
}

/// Under all of them, or under none when any is taken.
void MapInterfaces(ModuleMap& map, const Record& module) {
    std::vector<TypeId> keys;
    for (const ModuleInterface& interface : module->Interfaces) {
        if (interface.Type != TypeId::Of<IAwaitableModule>()) keys.push_back(interface.Type);
    }
    if (std::ranges::any_of(keys, [&map](TypeId key) { return map.contains(key); })) return;
    for (const TypeId key : keys) map.emplace(key, module);
}

}  // namespace

ModuleMap DiscoverModules(std::span<const ModuleDeclaration> classes, const std::vector<ConfigurationAsset>& assets) {
    const Record registry = ConfigurationRecord(assets);
    const auto& configurations = *registry->InstanceAs<IConfigurationManager>();
    // Under its class too, as every real module is.
    ModuleMap map{{TypeId::Of<IConfigurationManager>(), registry}, {TypeId::Of<ConfigurationManager>(), registry}};

    std::vector<Record> deferredPlaceholders;
    for (const ModuleDeclaration& declaration : classes) {
        const ModuleAttribute& attribute = declaration.Attribute;
        if (!IsForThisPlatform(attribute.Platform)) continue;
        const bool isEnabled = configurations.IsConfigurationEnabled(attribute.ConfigurationType);
        if (!isEnabled && !attribute.IsPlaceholderModule) continue;

        const auto module = std::make_shared<ModuleInitInfo>(declaration);
        if (isEnabled && attribute.IsPlaceholderModule) {
            deferredPlaceholders.push_back(module);
        } else {
            map.emplace(module->ConcreteType, module);
            MapInterfaces(map, module);
        }
    }
    for (const Record& placeholder : deferredPlaceholders) MapInterfaces(map, placeholder);
    return map;
}

std::vector<TypeId> UnansweredRequests(std::span<const ModuleDeclaration> classes, const ModuleMap& map) {
    const auto modules = DistinctModules(map);
    const auto isAnswered = [&modules](TypeId request) {
        return std::ranges::any_of(modules, [request](const Record& module) {
            return std::ranges::find(module->Answers, request) != module->Answers.end();
        });
    };
    std::vector<TypeId> unanswered;
    for (const ModuleDeclaration& declaration : classes) {
        for (const TypeId request : declaration.Answers) {
            if (!isAnswered(request) && std::ranges::find(unanswered, request) == unanswered.end()) {
                unanswered.push_back(request);
            }
        }
    }
    return unanswered;
}

}  // namespace TessoraCore::Initialization
