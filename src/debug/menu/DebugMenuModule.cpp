#include "debug/menu/DebugMenuModule.h"

#include "debug/menu/DebugMenuSystem.h"
#include "debug/menu/DebugMenuTouchTrigger.h"
#include "engine/scene/Scenes.h"

namespace TessoraCore::DebugSystem {

DebugMenuModule::DebugMenuModule(IDebugMenuController& testDevice,
                                 Initialization::InitializerModule& initializerModule) {
    SceneObject& root = SceneObject::Instantiate("DebugMenuSystem", Scenes::FindTemplate(TemplatePath));
    auto& menu = root.Get<DebugMenuSystem>();
    menu.Initialize(initializerModule.ModuleMap());
    if (testDevice.IsEnabled()) root.Add<DebugMenuTouchTrigger>(*menu.FindModule<Mediator::IMediator>());
}

}  // namespace TessoraCore::DebugSystem
