/*
 * Checks forgotten tasks, whose failure has no one waiting for it, and waits that poll a
 * condition. The tests let time pass with RunFor or RunFrames and then look at the task, the
 * handler's result or the log.
 */
#include <atomic>

#include "core/threading/TaskExtensions.h"
#include "core/threading/Yielders.h"
#include "support/EngineTest.h"

namespace {

using TessoraCore::Utilities::Extensions::TaskExtensions;
using testing::ElementsAre;
using testing::HasSubstr;

class TaskExtensionsTest : public EngineTest {
protected:
    std::atomic<int> Tests = 0;
    std::atomic<bool> IsReady = false;
};

// The pause makes the failure come after FireAndForget has returned, not during the call.
Task<int> FailSoon(std::string message) {
    co_await TessoraCore::Utilities::Yielders::Get(0.1f);
    throw std::runtime_error(message);
}

TEST_F(TaskExtensionsTest, AForgottenFailureGoesToItsHandlerOrToTheLog) {
    std::string handled;
    TaskExtensions::FireAndForget(FailSoon("logged"));
    TaskExtensions::FireAndForget(FailSoon("handled"), [&handled](const std::exception_ptr& error) {
        handled = MessageOf(error);
        // An exception from the handler itself goes no further: the log holds only "logged".
        throw std::runtime_error("lost");
    });
    RunFor(0.2);

    EXPECT_EQ(handled, "handled");
    EXPECT_THAT(Logged(LogLevel::Exception), ElementsAre(HasSubstr("logged")));
}

TEST_F(TaskExtensionsTest, APollingWaitEndsWhenItsConditionSaysSo) {
    const auto until = TaskExtensions::WaitUntil([this] { return IsReady.load(); });
    const auto whilst = TaskExtensions::WaitWhile([this] { return !IsReady; });
    RunFor(1);
    EXPECT_FALSE(TaskExtensions::IsStatusSuccess(until) || whilst.IsDone());

    IsReady = true;
    RunFor(0.05);
    EXPECT_TRUE(TaskExtensions::IsStatusSuccess(until) && TaskExtensions::IsStatusSuccess(whilst));
    // A default-constructed task does not count as a success.
    EXPECT_FALSE(TaskExtensions::IsStatusSuccess(Task<>()));
}

TEST_F(TaskExtensionsTest, PollingGoesOnAfterATimeOut) {
    // Polling every 25 ms, the condition needs about 250 ms to count to ten, but the wait gives up
    // after 100. Tests still reaches 10 because polling goes on, and it stays there because
    // polling stops once the condition holds.
    const auto wait = TaskExtensions::WaitUntil([this] { return ++Tests == 10; }, 25, 100);
    RunFor(0.08);
    EXPECT_TRUE(wait.IsRunning());
    RunFor(1);
    EXPECT_THROW(wait.Result(), TimedOut);
    EXPECT_EQ(Tests, 10);
}

TEST_F(TaskExtensionsTest, AConditionThatThrowsFailsTheWait) {
    const auto wait = TaskExtensions::WaitUntil([]() -> bool { throw std::runtime_error("boom"); });
    RunFrames();
    EXPECT_EQ(MessageOf(wait.Error()), "boom");
}

}  // namespace
