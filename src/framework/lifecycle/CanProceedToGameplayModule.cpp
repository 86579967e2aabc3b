#include "framework/lifecycle/CanProceedToGameplayModule.h"

#include "framework/bus/messages/ApplicationMessages.h"

namespace TessoraCore::Initialization {

void CanProceedToGameplayModule::PostInit() {
    _mediator.Send(CanProceedToGameplay());
    _mediator.RegisterResponse<CanProceedToGameplay>([] { return CanProceedToGameplay(); });
}

}  // namespace TessoraCore::Initialization
