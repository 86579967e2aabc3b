/*
 * Checks how coroutine tasks start, wait, pass on results and get cancelled or freed. Tasks are
 * started in a TaskScope or held directly, then frames or clock steps drive them until their
 * status, result or trail of text can be compared. Several tests append to a string from ScopeExit
 * guards, so that the order in which code runs and frames are freed is part of what is checked.
 */
#include "base/ScopeExit.h"
#include "engine/tasks/Completion.h"
#include "engine/tasks/OnPool.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Wait.h"
#include "engine/tasks/Worker.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using Tasks = EngineTest;

// The check comes after the first wait, so the error is raised in a later frame and must travel
// through the task to its awaiter.
Task<int> TwiceNextFrame(int value) {
    co_await NextFrame();
    if (value < 0) throw std::runtime_error("negative");
    co_return value * 2;
}

// Turns a bare wait into a task whose status can be asked for. The wait is taken by value, so it
// lives in the coroutine as long as it is needed.
Task<> After(Wait wait) {
    co_await wait;
}

TEST_F(Tasks, CarryValuesAndErrorsToWhoeverAwaits) {
    int result = 0;
    // One frame brings 2 * 2 = 4. The second await throws in the next frame, and as nothing here
    // catches it, the error ends up among the uncaught ones.
    TaskScope::App().Start([&]() -> Task<> {
        result = co_await TwiceNextFrame(2);
        result = co_await TwiceNextFrame(-1);
    });

    RunFrames();
    EXPECT_EQ(result, 4);
    RunFrames();
    EXPECT_THAT(TakeUncaught(), ElementsAre("negative"));
}

TEST_F(Tasks, WorkOnThePoolEndsWithItsValueOrItsErrorOnTheMainThread) {
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id worker;
    const Task<int> value = RunOnPool([&worker] {
        worker = std::this_thread::get_id();
        return 2;
    });
    bool ran = false;
    const Task<> done = RunOnPool([&ran] { ran = true; });
    // The return type is spelled out because a lambda that only throws would be deduced as void
    // and give no Task<int>.
    const Task<int> failed = RunOnPool([]() -> int { throw std::runtime_error("broken"); });
    ASSERT_TRUE(RunUntil([&] { return value.IsDone() && done.IsDone() && failed.IsDone(); }));

    EXPECT_NE(worker, main);
    EXPECT_EQ(value.Result(), 2);
    EXPECT_TRUE(ran);
    EXPECT_EQ(done.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(MessageOf(failed.Error()), "broken");
}

// At half scale one game second takes 120 frames of 1/60 s, while one real second takes 60. The 10
// s in the background count for Delay but not for WaitSeconds, so the game wait ends with frame 60
// + 59 + 1 and no sooner.
TEST_F(Tasks, TimedWaitsFollowTheirOwnClocks) {
    Time::SetScale(0.5f);
    const Task<> game = After(WaitSeconds(1));
    const Task<> real = After(WaitRealSeconds(1));
    const Task<> monotonic = After(Delay(10s));

    RunFrames(59);
    EXPECT_FALSE(real.IsDone());
    RunFrames();
    EXPECT_TRUE(real.IsDone());

    Running().SendToBackground();
    Running().Step(10s);
    Running().BringToForeground();
    RunFrames(59);
    EXPECT_TRUE(monotonic.IsDone());
    EXPECT_FALSE(game.IsDone());
    RunFrames();
    EXPECT_TRUE(game.IsDone());
}

// Destroying the scope from within a running step must not free the coroutines at once: the step
// still reads a local of the outer one. They are freed when the step ends, and the outer task is
// never resumed.
TEST_F(Tasks, AStepThatEndsItsOwnerFinishesAndGoesNoFurther) {
    auto scope = std::make_unique<TaskScope>();
    std::string steps;
    const auto inner = [&](const std::string* outerLocal) -> Task<> {
        co_await NextFrame();
        scope.reset();
        steps += *outerLocal;
    };
    scope->Start([&]() -> Task<> {
        const ScopeExit free([&] { steps += ", freed"; });
        // The characters of a long string live on the heap, so freeing this frame too early would
        // take them away before inner reads them.
        const std::string local = "a text that is too long to be stored inline";
        co_await inner(&local);
        steps += ", went on";
    });

    RunFrames(3);

    EXPECT_EQ(steps, "a text that is too long to be stored inline, freed");
}

TEST_F(Tasks, AConditionMayEndItsOwnTask) {
    TaskScope scope;
    std::string steps;
    scope.Start([&]() -> Task<> {
        const ScopeExit free([&] { steps += ", freed"; });
        // The first look, in the starting frame, returns false so that the task really suspends.
        // The next one stops the scope from inside the condition, which must still finish:
        // "looked" comes before "freed", and returning true resumes nothing.
        co_await WaitUntil([&, start = Time::FrameCount()] {
            if (Time::FrameCount() == start) return false;
            scope.StopAll();
            steps += "looked";
            return true;
        });
        steps += ", went on";
    });

    RunFrames(3);

    EXPECT_EQ(steps, "looked, freed");
}

TEST_F(Tasks, StoppingOneCancelsThoseThatAwaitIt) {
    const Task<> endless = After(WaitUntil([] { return false; }));
    // The awaited task is a parameter, not a capture: parameters are kept in the coroutine,
    // whereas this temporary lambda is gone after the line.
    const Task<> waiter = [](Task<> awaited) -> Task<> { co_await awaited; }(endless);

    endless.Stop();
    RunFrames();

    EXPECT_EQ(waiter.Status(), TaskStatus::Cancelled);
}

// No frame is run before the status is read, so both tasks must settle as soon as they are called.
// The condition is looked at before the token.
TEST_F(Tasks, AConditionThatHoldsWinsOverACancelledToken) {
    const std::stop_source source;
    source.request_stop();
    EXPECT_EQ(After(WaitUntil([] { return true; }, source.get_token())).Status(), TaskStatus::Succeeded);
    EXPECT_EQ(After(WaitUntil([] { return false; }, source.get_token())).Status(), TaskStatus::Cancelled);
}

TEST_F(Tasks, QuittingCancelsWaitsOnTheExitTokenAndFreesTheRest) {
    std::string seen;
    TaskScope scope;
    scope.Start([&]() -> Task<> {
        try {
            co_await Delay(1h, Application::ExitToken());
        } catch (const OperationCancelled&) {
            seen += "cancelled ";
        }
        const ScopeExit free([&] { seen += "freed "; });
        // Nothing ever sets this completion, and it takes no exit token. Just freeing the task can
        // end the wait, which runs the guard above before Stopped is raised.
        co_await Completion<>().AsTask();
    });
    Application::Events().Stopped.Add([&] { seen += "stopped"; });

    Quit();

    EXPECT_EQ(seen, "cancelled freed stopped");
}

TEST_F(Tasks, WorkerTimersFollowTheSteppedClockAndAnswerOnTheMainThread) {
    Worker worker;
    const Completion<bool> ranOnMainThread;
    const std::stop_source cancelled;
    worker.PostAfter(1s, [] { ADD_FAILURE(); }, cancelled.get_token());
    // The timer's callback posts to its own worker again, and the completion records which thread
    // that work ran on.
    worker.PostAfter(2s, [&] { worker.Post([&] { ranOnMainThread.Set(MainThread::IsCurrent()); }); });
    cancelled.request_stop();

    // 1999 ms leaves the 2 s timer one millisecond short, and also passes the 1 s timer, whose
    // callback would fail the test if its stopped token were ignored.
    Running().Step(1999ms);
    EXPECT_FALSE(ranOnMainThread.AsTask().IsDone());
    Running().Step(1ms);
    // False is the expected value: the posted work ran off the main thread.
    EXPECT_FALSE(ranOnMainThread.AsTask().Result());
}

}  // namespace
