// What a provider hears before its service may have anything.
#pragma once

#include <functional>
#include <vector>

#include "framework/bus/IMediator.h"
#include "framework/bus/MediatorExtensions.h"

namespace TessoraCore::Analytics {

/// Keeps what a provider hears, in the order heard, until its service starts: that waits for the privacy answers that
/// the region asks for, which may take the player minutes, longer than the bus keeps its messages. So a provider
/// listens from its module's creation on, and its module opens the hold once the service may have what came meanwhile.
/// Main thread only.
class ServiceHold {
public:
    /// Begins with the messages that the bus still has, so that the app's first moments are not missed either.
    template <class Message, class Owner>
    void Follow(Mediator::IMediator& mediator, Owner* owner, std::function<void(const Message&)> handler) {
        Mediator::MediatorExtensions::ReadHistoryAndListen<Message>(
            mediator, owner, [this, handler = std::move(handler)](const Message& message) {
                Run([handler, message] { handler(message); });
            });
    }
    template <class Message, class Owner>
    void Follow(Mediator::IMediator& mediator, Owner* owner, void (Owner::*method)(const Message&)) {
        Follow<Message>(mediator, owner, [owner, method](const Message& message) { (owner->*method)(message); });
    }

    /// At once, or when the hold opens.
    void Run(std::function<void()> delivery);

    /// Delivers what waits, oldest first; what is heard meanwhile goes after it. One delivery that fails costs no
    /// other.
    void Open();
    bool IsOpen() const { return _isOpen; }

private:
    bool _isOpen = false;
    std::vector<std::function<void()>> _held;
};

}  // namespace TessoraCore::Analytics
