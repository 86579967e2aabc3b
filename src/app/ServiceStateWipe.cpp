/*
 * Listens on the bus for LocalDataWiped and then tells the platform's service state, if there is
 * one, to forget.
 */
#include "app/ServiceStateWipe.h"

#include "framework/contracts/deleteaccount/LocalDataWiped.h"
#include "platform/IServiceState.h"
#include "platform/Platform.h"

namespace App {

ServiceStateWipe::ServiceStateWipe(TessoraCore::Mediator::IMediator& mediator) {
    mediator.Listen(this, [](const TessoraCore::DeleteAccount::LocalDataWiped&) {
        if (auto* state = Platform::Find<Platform::IServiceState>()) state->Forget();
    });
}

}  // namespace App
