// The one message bus of the app.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "base/Handle.h"
#include "base/OrderedMap.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/history/TimeBasedCleanupTracker.h"

namespace TessoraCore::Mediator {

class Mediator final : public IMediator, public Trackable {
public:
    std::vector<MessageType> Listeners() const override;
    std::vector<TypeId> Requesters() const override;

    /// Keeps the responder that the type already has, and then returns false.
    template <class T>
    bool TryRegisterResponse(std::function<T()> onRespond) {
        return _responders.emplace(TypeId::Of<T>(), std::move(onRespond)).second;
    }

    /// Adds an answer to `RequestAll`, which single responders have no part in.
    template <class T>
    void RegisterForMultiResponse(std::function<T()> onRequest) {
        _multiResponders[TypeId::Of<T>()].emplace_back(std::move(onRequest));
    }

    void MarkUnanswered(TypeId type) override { _unanswered.insert(type); }

    int CleanupIntervalInSeconds() const { return _historyTracker.CleanupIntervalInSeconds(); }

    std::span<const HistoryTracking::TypeHistory> GetCompleteHistory() const override;
    void ClearData() override;
    const HistoryTracking::HistoryEntries& EntriesOf(const MessageType& type) const override;
    bool HasHistoryBeenErased() const override;
    void Record(const MessageType& type, std::any message) override;

private:
    static constexpr int HistorySeconds = 120;

    using Subscribers = std::vector<std::shared_ptr<const Subscriber>>;

    /// The list is replaced, never changed, so a delivery goes on with the one that it began with.
    struct Channel {
        MessageType Type;
        std::shared_ptr<const Subscribers> List;
    };

    void Subscribe(const MessageType& type, std::shared_ptr<const Subscriber> subscriber) override;
    void Unsubscribe(TypeId type, const Subscriber& subscriber) override;
    void Deliver(const MessageType& type, std::any message) override;
    void DeliverLater(const MessageType& type, std::any message) override;

    void SetResponder(TypeId type, Responder responder) override;
    Responder FindResponder(TypeId type) const override;
    Task<Responder> WaitForResponder(TypeId type) const override;
    Responder FindMultiResponder(TypeId type, std::size_t index) const override;

    Subscribers LivingSubscribers(TypeId type) const;
    void Store(MessageType type, Subscribers subscribers);

    HistoryTracking::TimeBasedCleanupTracker _historyTracker{HistorySeconds};
    OrderedMap<TypeId, Channel> _subscribers;
    OrderedMap<TypeId, Responder> _responders;
    std::map<TypeId, std::vector<Responder>> _multiResponders;
    std::set<TypeId> _unanswered;
};

}  // namespace TessoraCore::Mediator
