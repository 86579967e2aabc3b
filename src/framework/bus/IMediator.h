// The message bus, through which the parts of the app talk without knowing each other. A message's type is its address.
//
//     bus.Listen(this, &Ads::OnSoundStateChanged);
//     bus.Listen(this, [this](const OnApplicationPause& pause) { ... });
//     bus.Send(SoundStateChanged(false));
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Handler.h"
#include "engine/tasks/Task.h"
#include "framework/bus/MessageType.h"
#include "framework/bus/Subscriber.h"
#include "framework/bus/history/IHistoryTracker.h"

namespace TessoraCore::Mediator {

/// Main thread only, except for `SendFromMainThread`. A `target` is whatever a `Handler` is made from; the message type
/// `T` may be left out where the target's parameter tells it.
class IMediator : public HistoryTracking::IHistoryTracker {
public:
    /// The types that have a handler.
    virtual std::vector<MessageType> Listeners() const = 0;

    /// Returns the handler, which is how a lambda is removed again.
    template <class T = void, class... Target, class Message = MessageFor<T, Target...>>
    Handler<const Message&> Listen(Target... target) {
        const Handler<const Message&> handler(std::move(target)...);
        Subscribe(MessageType::Of<Message>(), std::make_shared<SubscriberOf<Message>>(handler));
        return handler;
    }

    /// Subscribes the methods that the interface lists, as a tuple, in its static function `Handlers()`.
    template <class TInterface, std::derived_from<TInterface> Instance>
    void ListenFrom(Instance& instance) {
        static_assert(std::is_abstract_v<TInterface>,
                      "Generic type must be an interface. Specify the interface as the generic parameter.");
        std::apply([&](auto... method) { (Listen(&instance, method), ...); }, TInterface::Handlers());
    }

    /// Hands over the last recorded message, and subscribes only when there is none.
    template <class T = void, class... Target, class Message = MessageFor<T, Target...>>
    void InvokeOrListen(Target... target) {
        const Handler<const Message&> handler(std::move(target)...);
        if (!HandOverLast(handler)) Listen<Message>(handler);
    }

    /// Hands over the last recorded message, if there is one, and subscribes.
    template <class T = void, class... Target, class Message = MessageFor<T, Target...>>
    void InvokeAndListen(Target... target) {
        const Handler<const Message&> handler(std::move(target)...);
        HandOverLast(handler);
        Listen<Message>(handler);
    }

    /// Removes the latest equal subscription, if there is one.
    template <class T = void, class... Target, class Message = MessageFor<T, Target...>>
    void Unlisten(Target... target) {
        Unsubscribe(TypeId::Of<Message>(), SubscriberOf<Message>(Handler<const Message&>(std::move(target)...)));
    }

    /// Calls the handlers that are subscribed now, in order, and then records the message. One that throws ends it all.
    template <class T>
    void Send(T systemEvent) {
        Deliver(MessageType::Of<T>(), std::move(systemEvent));
    }

    /// From any thread. Sends later, even when called on the main thread.
    template <class T>
    void SendFromMainThread(T systemEvent) {
        DeliverLater(MessageType::Of<T>(), std::move(systemEvent));
    }

    /// The types that have a single responder.
    virtual std::vector<TypeId> Requesters() const = 0;

    /// Replaces the type's responder. There is no taking it back, so it must stay callable for the life of the bus.
    template <class T>
    void RegisterResponse(std::function<T()> onRespond) {
        SetResponder(TypeId::Of<T>(), std::move(onRespond));
    }

    template <class T>
    std::optional<T> TryRequest() const {
        const Responder responder = FindResponder(TypeId::Of<T>());
        if (!responder) return std::nullopt;
        return std::any_cast<T>(responder());
    }

    /// Answered inside the call when the type has a responder; otherwise waits for one, however long that takes. It
    /// ends with nothing when nobody in this run answers the type, though never inside the call, so that an asker may
    /// ask again from what follows the answer.
    template <class T>
    Task<std::optional<T>> Request() const {
        const Responder responder = co_await WaitForResponder(TypeId::Of<T>());
        if (!responder) co_return std::nullopt;
        co_return std::any_cast<T>(responder());
    }

    /// Tells that nobody in this run answers the type, as when its one answerer is switched off. A responder that is
    /// registered all the same still answers.
    virtual void MarkUnanswered(TypeId type) = 0;

    /// A lazy range: each multi-responder is called when its answer is read.
    template <class T>
    auto RequestAll() const {
        const auto responderAt = [this](std::size_t index) { return FindMultiResponder(TypeId::Of<T>(), index); };
        return std::views::iota(std::size_t{0}) | std::views::transform(responderAt) |
               std::views::take_while([](const Responder& responder) { return responder != nullptr; }) |
               std::views::transform([](const Responder& responder) { return std::any_cast<T>(responder()); });
    }

protected:
    using Responder = std::function<std::any()>;

    virtual void Subscribe(const MessageType& type, std::shared_ptr<const Subscriber> subscriber) = 0;
    virtual void Unsubscribe(TypeId type, const Subscriber& subscriber) = 0;
    virtual void Deliver(const MessageType& type, std::any message) = 0;
    virtual void DeliverLater(const MessageType& type, std::any message) = 0;

    virtual void SetResponder(TypeId type, Responder responder) = 0;
    virtual Responder FindResponder(TypeId type) const = 0;
    /// Gives an empty responder once the type is known to be unanswered.
    virtual Task<Responder> WaitForResponder(TypeId type) const = 0;
    virtual Responder FindMultiResponder(TypeId type, std::size_t index) const = 0;

private:
    template <class T>
    bool HandOverLast(const Handler<const T&>& handler) const {
        const std::optional<T> last = TryGetLastMessage<T>();
        if (last) handler(*last);
        return last.has_value();
    }
};

}  // namespace TessoraCore::Mediator
