// The module that makes the developer menu, once the main modules exist.
#pragma once

#include <string_view>

#include "framework/contracts/debugmenu/IDebugMenuController.h"
#include "framework/modules/InitializerModule.h"

namespace TessoraCore::DebugSystem {

class DebugMenuModule {
public:
    static constexpr std::string_view TemplatePath = "DebugMenuSystem/DebugMenuSystem";

    DebugMenuModule(IDebugMenuController& testDevice, Initialization::InitializerModule& initializerModule);
};

}  // namespace TessoraCore::DebugSystem
