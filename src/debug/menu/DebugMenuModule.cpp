/*
 * Instantiates the menu's scene object and hands it the module map; a failure on the way destroys
 * the object again and passes the exception on.
 */
#include "debug/menu/DebugMenuModule.h"

#include "debug/menu/DebugMenuSystem.h"
#include "debug/menu/DebugMenuTouchTrigger.h"
#include "engine/scene/Scenes.h"

namespace TessoraCore::DebugSystem {

DebugMenuModule::DebugMenuModule(IDebugMenuController& testDevice,
                                 Initialization::InitializerModule& initializerModule) {
    SceneObject& root = SceneObject::Instantiate("DebugMenuSystem", Scenes::FindTemplate(TemplatePath));
    try {
        const Initialization::ModuleMap modules = initializerModule.ModuleMap();
        // Only a test device gets the trigger, but `Initialize` requires the mediator on every
        // device.
        if (testDevice.IsEnabled()) root.Add<DebugMenuTouchTrigger>(RequireModule<Mediator::IMediator>(modules));
        root.Get<DebugMenuSystem>().Initialize(modules);
    } catch (...) {
        root.Destroy();  // with whatever pages it had made
        throw;
    }
}

}  // namespace TessoraCore::DebugSystem
