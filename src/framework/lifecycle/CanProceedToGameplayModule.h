// The gate that holds the game back until the privacy questions of the first launch are settled.
#pragma once

#include "framework/bus/IMediator.h"
#include "framework/contracts/firebase/IFirebaseCore.h"

namespace TessoraCore::Initialization {

class CanProceedToGameplayModule {
public:
    /// The Firebase core is taken only so that the gate also waits for it to be ready.
    CanProceedToGameplayModule(Mediator::IMediator& mediator, const Firebase::Core::IFirebaseCore&)
        : _mediator(mediator) {}

    /// Opens the gate for the rest of the run.
    void PostInit();

private:
    Mediator::IMediator& _mediator;
};

}  // namespace TessoraCore::Initialization
