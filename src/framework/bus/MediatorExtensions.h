// Shortcuts on the bus: the crash reporter's channel, and the subscription that first catches up.
#pragma once

#include <concepts>
#include <exception>
#include <string>
#include <utility>

#include "framework/bus/IMediator.h"

namespace TessoraCore::Mediator {

class MediatorExtensions {
public:
    /// Reports a handled error to the crash reporter.
    static void LogException(IMediator& mediator, std::exception_ptr error);

    /// For an error made on the spot. A caught one goes as `std::current_exception()`, which keeps its type.
    template <std::derived_from<std::exception> Error>
    static void LogException(IMediator& mediator, Error&& error) {
        LogException(mediator, std::make_exception_ptr(std::forward<Error>(error)));
    }

    /// Adds a breadcrumb to the crash reporter's log.
    static void LogCrashlytics(IMediator& mediator, std::string message);

    /// Hands over every recorded message, oldest first, and then subscribes. `target` is as for `IMediator::Listen`.
    template <class T = void, class... Target, class Message = MessageFor<T, Target...>>
    static void ReadHistoryAndListen(IMediator& mediator, Target... target) {
        const Handler<const Message&> handler(std::move(target)...);
        for (const Message& message : mediator.TryGetHistoryOf<Message>()) handler(message);
        mediator.Listen<Message>(handler);
    }
};

}  // namespace TessoraCore::Mediator
