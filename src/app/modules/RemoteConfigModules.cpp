/*
 * Describes the attribution mediator and the Firebase modules as catalogue entries. The declared
 * post-init order forms a chain: IAtt, then the mediator, then RemoteConfig. Core stands outside
 * that chain and is placed in the BeforeSceneLoad phase instead.
 */
#include "analytics/attribution/AppsflyerRemoteConfigMediator.h"
#include "analytics/core/FirebaseCore.h"
#include "analytics/core/FirebaseInstallations.h"
#include "analytics/remoteconfig/RemoteConfig.h"
#include "app/ModuleCatalogue.h"
#include "framework/modules/Module.h"

namespace App {

using namespace Tessora::Modules::ApssflyerRemoteConfigMediator;
using namespace Tessora::Modules::Firebase;
using TessoraCore::Attributes::ModuleLoadPhase;
using TessoraCore::Firebase::RemoteConfigConfiguration;
using TessoraCore::Firebase::Core::IFirebaseCore;
using TessoraCore::Firebase::RemoteConfig::IRemoteConfig;
using TessoraCore::Initialization::Module;

ModuleCatalogue RemoteConfigModules() {
    // The mediator passes AwaitOrTimeout as its post-init step, and RemoteConfig names the
    // mediator's interface, so dropping either link breaks the chain. RemoteConfig alone is also
    // tied to a configuration type through EnabledBy.
    return {
        Module<AppsflyerRemoteConfigMediator, IAppsflyerRemoteConfigMediator>()
            .PostInitWith(&AppsflyerRemoteConfigMediator::AwaitOrTimeout)
            .PostInitAfter<TessoraCore::Att::IAtt>()
            .Shown(),
        Module<Core::FirebaseCore, IFirebaseCore>().In(ModuleLoadPhase::BeforeSceneLoad).Shown(),
        Module<Installations::FirebaseInstallations>().Shown(),
        Module<RemoteConfig_::RemoteConfig, IRemoteConfig>()
            .EnabledBy<RemoteConfigConfiguration>()
            .PostInitAfter<IAppsflyerRemoteConfigMediator>()
            .Shown(),
    };
}

}  // namespace App
