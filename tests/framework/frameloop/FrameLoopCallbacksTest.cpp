#include <stdexcept>
#include <string_view>

#include "framework/frameloop/FrameLoopCallbacks.h"
#include "support/EngineTest.h"

namespace {

using TessoraCore::FrameLoop::FrameLoopCallbacks;

class FrameLoopCallbacksTest : public EngineTest {
protected:
    Handler<> Add(char name, std::function<void()> then = [] {}) {
        const Handler<> callback = [this, name, then] {
            Calls += name;
            then();
        };
        FrameLoopCallbacks::Instance().AddEndOfFrameCallback(callback);
        return callback;
    }

    std::string Calls;
};

TEST_F(FrameLoopCallbacksTest, RunOnceAFrameAfterTheLateUpdates) {
    struct Late : Component {
        explicit Late(std::string& calls) : Calls(calls) {}
        void OnLateFrame() override { Calls += 'l'; }
        std::string& Calls;
    };
    const Handler<> callback = Add('a');
    FrameLoopCallbacks::Instance().AddEndOfFrameCallback(callback);
    SceneObject::Create("Late").Add<Late>(Calls);
    RunFrames(2);
    FrameLoopCallbacks::Instance().RemoveEndOfFrameCallback(callback);
    RunFrames();
    EXPECT_EQ(Calls, "lalal");
}

TEST_F(FrameLoopCallbacksTest, OneThatThrowsOrLeavesCostsTheOthersNothing) {
    Handler<> leaver;
    Add('a', [] { throw std::runtime_error("broken"); });
    leaver = Add('b', [&] {
        FrameLoopCallbacks::Instance().RemoveEndOfFrameCallback(leaver);
        Add('d');
    });
    Add('c');
    RunFrames(2);
    EXPECT_EQ(Calls, "abcdcd");
    EXPECT_EQ(Logged(LogLevel::Exception).size(), 1u);
}

TEST_F(FrameLoopCallbacksTest, OneRemovedAndAddedAgainInAPassRunsOnceInIt) {
    auto& callbacks = FrameLoopCallbacks::Instance();
    Handler<> ran, waiting;
    const auto readd = [&callbacks](const Handler<>& callback) {
        callbacks.RemoveEndOfFrameCallback(callback);
        callbacks.AddEndOfFrameCallback(callback);
    };
    ran = Add('a');
    const Handler<> readding = Add('b', [&] {
        readd(ran);
        readd(waiting);
    });
    waiting = Add('c');
    RunFrames(2);
    callbacks.RemoveEndOfFrameCallback(readding);
    EXPECT_EQ(Calls, "abcabc");
}

TEST_F(FrameLoopCallbacksTest, OneRemovedByOneAndAddedAgainByAnotherRunsOnceInThePass) {
    const struct {
        char remover, adder;
        std::string_view calls;
    } cases[] = {
        {'a', 'b', "abcxabcx"},  // removed before its turn, added after its place has passed: it runs last
        {'b', 'c', "axbcaxbc"},  // removed after its turn: it does not run again
    };
    auto& callbacks = FrameLoopCallbacks::Instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calls);
        Calls.clear();
        Handler<> x;
        const auto act = [&](char name) {
            if (name == c.remover) callbacks.RemoveEndOfFrameCallback(x);
            if (name == c.adder) callbacks.AddEndOfFrameCallback(x);
        };
        const Handler<> first = Add('a', [&] { act('a'); });
        x = Add('x');
        const Handler<> second = Add('b', [&] { act('b'); });
        const Handler<> third = Add('c', [&] { act('c'); });
        RunFrames(2);
        for (const Handler<>& callback : {first, x, second, third}) callbacks.RemoveEndOfFrameCallback(callback);
        RunFrames();
        EXPECT_EQ(Calls, c.calls);
    }
}

}  // namespace
