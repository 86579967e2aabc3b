/*
 * Keeps the bus's tables: subscribers, responders and history, each by message type. A subscriber
 * list is never changed in place: subscribing and unsubscribing copy the living ones, edit the
 * copy and store it as a new list, so a delivery under way keeps the list it began with.
 * Responders are looked up at each request.
 */
#include "framework/bus/Mediator.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <utility>

#include "engine/tasks/MainThread.h"
#include "engine/tasks/Wait.h"

namespace TessoraCore::Mediator {

namespace {

constexpr std::chrono::milliseconds RequestPollInterval{35};

}  // namespace

std::vector<MessageType> Mediator::Listeners() const {
    std::vector<MessageType> types;
    for (const auto& [id, channel] : _subscribers) {
        // Dead subscribers stay in a list until its type is next stored, so a list alone does not
        // prove that anyone listens.
        if (std::ranges::any_of(*channel.List, &Subscriber::IsAlive)) types.push_back(channel.Type);
    }
    return types;
}

void Mediator::Subscribe(const MessageType& type, std::shared_ptr<const Subscriber> subscriber) {
    Subscribers subscribers = LivingSubscribers(type.Id);
    subscribers.push_back(std::move(subscriber));
    Store(type, std::move(subscribers));
}

void Mediator::Unsubscribe(TypeId type, const Subscriber& subscriber) {
    // Beyond this point the entry must exist, since its full type is read from it below.
    if (!_subscribers.contains(type)) return;
    Subscribers subscribers = LivingSubscribers(type);
    const auto isEqual = [&subscriber](const auto& other) { return other->Equals(subscriber); };
    const auto last = std::find_if(subscribers.rbegin(), subscribers.rend(), isEqual);
    // A reverse iterator's base lies one past its element, hence the step. In A, B, A, removing A
    // finds index 2 and erases just that one.
    if (last != subscribers.rend()) subscribers.erase(std::next(last).base());
    Store(_subscribers.at(type).Type, std::move(subscribers));
}

Mediator::Subscribers Mediator::LivingSubscribers(TypeId type) const {
    Subscribers living;
    if (const auto found = _subscribers.find(type); found != _subscribers.end()) {
        std::ranges::copy_if(*found->second.List, std::back_inserter(living), &Subscriber::IsAlive);
    }
    return living;
}

// The type is taken by value, because the caller may pass the one inside the very entry that is
// erased or replaced here.
void Mediator::Store(MessageType type, Subscribers subscribers) {
    if (subscribers.empty()) {
        _subscribers.erase(type.Id);
    } else {
        _subscribers.insert_or_assign(type.Id, {type, std::make_shared<const Subscribers>(std::move(subscribers))});
    }
}

void Mediator::Deliver(const MessageType& type, std::any message) {
    if (const auto found = _subscribers.find(type.Id); found != _subscribers.end()) {
        // This copy of the pointer keeps the list alive when a handler subscribes or unsubscribes
        // and so replaces it.
        const auto subscribers = found->second.List;
        for (const auto& subscriber : *subscribers) subscriber->Receive(message);
    }
    // Comes last, so a handler that asks for the last message still gets the one before this.
    Record(type, std::move(message));
}

void Mediator::DeliverLater(const MessageType& type, std::any message) {
    MainThread::Post(Handler<>(this, [this, type, message = std::move(message)] { Deliver(type, message); }));
}

std::vector<TypeId> Mediator::Requesters() const {
    const auto types = std::views::keys(_responders);
    return {types.begin(), types.end()};
}

void Mediator::SetResponder(TypeId type, Responder responder) {
    _responders.insert_or_assign(type, std::move(responder));
}

IMediator::Responder Mediator::FindResponder(TypeId type) const {
    const auto found = _responders.find(type);
    return found == _responders.end() ? nullptr : found->second;
}

Task<IMediator::Responder> Mediator::WaitForResponder(TypeId type) const {
    while (!_responders.contains(type)) {
        co_await Delay(RequestPollInterval);
        // Looked at only after a delay, so giving up takes at least one interval of 35 ms. A
        // responder that was registered meanwhile wins over the mark.
        if (_unanswered.contains(type) && !_responders.contains(type)) co_return nullptr;
    }
    co_return FindResponder(type);
}

IMediator::Responder Mediator::FindMultiResponder(TypeId type, std::size_t index) const {
    const auto found = _multiResponders.find(type);
    // The empty responder past the end is what stops the range in `RequestAll`.
    return found != _multiResponders.end() && index < found->second.size() ? found->second[index] : nullptr;
}

std::span<const HistoryTracking::TypeHistory> Mediator::GetCompleteHistory() const {
    return _historyTracker.GetCompleteHistory();
}

void Mediator::ClearData() {
    _historyTracker.ClearData();
}

const HistoryTracking::HistoryEntries& Mediator::EntriesOf(const MessageType& type) const {
    return _historyTracker.EntriesOf(type);
}

bool Mediator::HasHistoryBeenErased() const {
    return _historyTracker.HasHistoryBeenErased();
}

void Mediator::Record(const MessageType& type, std::any message) {
    _historyTracker.Record(type, std::move(message));
}

}  // namespace TessoraCore::Mediator
