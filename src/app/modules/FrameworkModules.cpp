/*
 * Lists the modules that the other layers build on: the message bus, the start-up, the app's
 * events, the way into gameplay and the player's distractions.
 */
#include "app/ModuleCatalogue.h"
#include "framework/bus/Mediator.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/contracts/consent/IConsent.h"
#include "framework/contracts/tracking/IAtt.h"
#include "framework/distractions/UserDistractionsModule.h"
#include "framework/lifecycle/AppEventsTracker.h"
#include "framework/lifecycle/CanProceedToGameplayModule.h"
#include "framework/lifecycle/StartupModule.h"
#include "framework/modules/InitializerModule.h"
#include "framework/modules/Module.h"

namespace App {

using namespace TessoraCore;
using namespace TessoraCore::Initialization;
using Attributes::ModuleLoadPhase;

ModuleCatalogue FrameworkModules() {
    // CanProceedToGameplayModule waits for both IConsent and IAtt, so its post-initialization
    // can't run ahead of either. Mediator offers two interfaces from one row, so the bus and its
    // history belong to one module.
    return {
        Module<GlobalEvents::AppEventsTrackerModule>().In(ModuleLoadPhase::AfterSceneLoad).Shown(),
        Module<CanProceedToGameplayModule>()
            .PostInitAfter<Consent::IConsent, Att::IAtt>()
            .Answers<CanProceedToGameplay>(),
        Module<InitializerModule>(),
        Module<Mediator::Mediator, Mediator::IMediator, Mediator::HistoryTracking::IHistoryTracker>().Shown(),
        Module<Startup::StartupModule>().Shown(),
        Module<UserDistractions::UserDistractionsModule, UserDistractions::IUserDistractions>().Shown(),
    };
}

}  // namespace App
