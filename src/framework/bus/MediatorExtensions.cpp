/*
 * Wraps an error or a breadcrumb in its tracked message and sends that on the given bus.
 */
#include "framework/bus/MediatorExtensions.h"

#include "framework/bus/messages/SharedMessages.h"

namespace TessoraCore::Mediator {

void MediatorExtensions::LogException(IMediator& mediator, std::exception_ptr error) {
    // Without its namespace the name would find this class's own function, not the message type.
    mediator.Send(TessoraCore::Mediator::LogException(std::move(error)));
}

void MediatorExtensions::LogCrashlytics(IMediator& mediator, std::string message) {
    mediator.Send(TessoraCore::Mediator::LogCrashlytics(std::move(message)));
}

}  // namespace TessoraCore::Mediator
