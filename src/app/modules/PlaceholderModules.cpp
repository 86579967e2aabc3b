#include "app/ModuleCatalogue.h"
#include "framework/contracts/remoteconfig/PlaceholderRemoteConfig.h"
#include "framework/modules/Module.h"

namespace App {

using namespace TessoraCore;
using Initialization::Module;

ModuleCatalogue PlaceholderModules() {
    return {
        Module<Firebase::PlaceholderRemoteConfig, Firebase::RemoteConfig::IRemoteConfig>()
            .PlaceholderFor<Firebase::RemoteConfigConfiguration>()
            .Shown(),
    };
}

}  // namespace App
