// Keeps the support object across scene loads.
#pragma once

#include "engine/scene/Component.h"

namespace Tessora::Modules::ZenDeskSDK::ZenDeskModule::Scripts {

class ZenDeskDontDestroy final : public Component {
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

}  // namespace Tessora::Modules::ZenDeskSDK::ZenDeskModule::Scripts
