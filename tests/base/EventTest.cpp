/*
 * Covers how an event treats handlers that are removed, added or orphaned, also in the middle of a
 * raise, and how a handle reports a lost target. Counter is Trackable, which lets both notice its
 * end.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "base/Event.h"

namespace {

struct Counter : Trackable {
    void Add(int amount) { Total += amount; }
    void Subtract(int amount) { Total -= amount; }

    int Total = 0;
};

TEST(Event, RemovesByObjectAndMethod) {
    Event<int> event;
    Counter first;
    Counter second;
    event.Add(&first, &Counter::Add);
    event.Add(&second, &Counter::Add);

    // Subtract was never added, so this removes nothing and first still gets its 3.
    event.Remove(&first, &Counter::Subtract);
    event.Remove(&second, &Counter::Add);
    event.Raise(3);

    EXPECT_EQ(first.Total, 3);
    EXPECT_EQ(second.Total, 0);
}

TEST(Event, RaiseWalksTheHandlersItBeganWith) {
    Event<> event;
    std::string calls;
    Handler<> removed = [&] { calls += "removed "; };
    event.Add([&] {
        event.Remove(removed);
        event.Add([&] { calls += "added "; });
    });
    event.Add(removed);

    event.Raise();
    EXPECT_EQ(calls, "removed ");
    event.Raise();
    // The first handler has now added a second "added" handler, which again has to wait for the
    // next raise.
    EXPECT_EQ(calls, "removed added ");
}

TEST(Event, SkipsAnOwnerThatDiesDuringTheRaise) {
    Event<int> event;
    auto counter = std::make_unique<Counter>();
    bool wasCalled = false;
    event.Add([&](int) { counter.reset(); });
    event.Add(counter.get(), &Counter::Add);
    // The pointer only names the owner here; the lambda itself never touches the counter.
    event.Add(counter.get(), [&](int) { wasCalled = true; });

    event.Raise(1);

    EXPECT_FALSE(wasCalled);
    // Both handlers of the dead owner are dropped, leaving the one that destroyed it.
    EXPECT_EQ(event.Snapshot().size(), 1u);
}

TEST(Handle, ThrowsOnceItsTargetIsGone) {
    auto counter = std::make_unique<Counter>();
    const Handle<Counter> handle = *counter;
    EXPECT_EQ(handle, counter.get());

    counter.reset();

    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Add(1), EmptyHandle);
}

}  // namespace
