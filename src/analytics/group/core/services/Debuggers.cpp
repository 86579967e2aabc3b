#include "analytics/group/core/services/Debuggers.h"

namespace Farrowby::Core {

void ServicesDebugger::Validate() {
    for (ServiceWrapper& service : services) {
        if (std::exchange(service.setToDefault, false)) service.implementation = EngineObject();
        if (service.onValidate) service.onValidate(service);
    }
}

std::vector<Handle<FWAssetObject>> SingletonAssetDebugger::Instances() const {
    std::vector<Handle<FWAssetObject>> assets;
    for (const auto& [type, asset] : _instances) assets.push_back(asset);
    return assets;
}

}  // namespace Farrowby::Core
