#include "framework/modules/ModuleInitInfo.h"

#include <algorithm>

namespace TessoraCore::Initialization {

ModuleInitInfo::ModuleInitInfo(const ModuleDeclaration& declaration)
    : IsPlaceholderModule(declaration.Attribute.IsPlaceholderModule),
      ConcreteType(declaration.Type),
      LoadType(declaration.Attribute.LoadType),
      Platform(declaration.Attribute.Platform),
      IsDebugModule(declaration.Attribute.IsDebugModule),
      ShowInDebugPage(declaration.Attribute.ShowInInfoDebugPage),
      Interfaces(declaration.Interfaces),
      Create(declaration.Create),
      PostInitMethod(declaration.PostInit),
      Dependencies(declaration.Dependencies),
      PostInitDependencies(declaration.PostInitDependencies),
      Answers(declaration.Answers) {}

void* ModuleInitInfo::InstanceAs(TypeId type) const {
    if (type == ConcreteType) return Instance.get();
    const auto found = std::ranges::find(Interfaces, type, &ModuleInterface::Type);
    return found == Interfaces.end() ? nullptr : found->Cast(Instance.get());
}

std::vector<std::shared_ptr<ModuleInitInfo>> DistinctModules(const ModuleMap& map) {
    std::vector<std::shared_ptr<ModuleInitInfo>> modules;
    for (const auto& [key, module] : map) {
        if (std::ranges::find(modules, module) == modules.end()) modules.push_back(module);
    }
    return modules;
}

}  // namespace TessoraCore::Initialization
