// Gives the debug modules the module map, once the main modules exist.
#pragma once

#include <utility>

#include "framework/modules/ModuleInitInfo.h"

namespace TessoraCore::Initialization {

class InitializerModule {
public:
    /// A copy. Its records are the initializer's own, so they stay current.
    Initialization::ModuleMap ModuleMap() const { return _moduleMap; }
    void SetModuleMap(Initialization::ModuleMap moduleMap) { _moduleMap = std::move(moduleMap); }

private:
    Initialization::ModuleMap _moduleMap;
};

}  // namespace TessoraCore::Initialization
