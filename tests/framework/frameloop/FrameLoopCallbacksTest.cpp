#include <stdexcept>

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

}  // namespace
