/*
 * Checks how work gets onto the main thread and off it. Posts go through a queue that is emptied a
 * few at a time per frame, and how a post is treated depends on which of the two startup steps
 * have run. Routines advance frame by frame until stopped, and pool work returns a task that
 * carries its result or cancellation.
 */
#include <numeric>

#include "core/threading/ActionExtensions.h"
#include "core/threading/ThreadManager.h"
#include "engine/tasks/MainThread.h"
#include "engine/tasks/Worker.h"
#include "support/EngineTest.h"

namespace {

using namespace TessoraCore::Utilities::Threading;
using Extensions::ActionExtensions::InvokeOnMainThread;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class ThreadManagerTest : public EngineTest {
protected:
    static void Start() {
        ThreadManagerStartup::InitializeAfterCodeLoaded();
        ThreadManagerStartup::InitializeAfterSceneLoad();
    }

    void Post(int number) {
        InvokeOnMainThread([this](int posted) { Ran.push_back(posted); }, number);
    }

    std::vector<int> Ran;
};

TEST_F(ThreadManagerTest, MainThreadCallsFailThenRunAtOnceThenAreQueued) {
    EXPECT_THROW(Post(0), InvalidOperation);

    ThreadManagerStartup::InitializeAfterCodeLoaded();
    // Between the two steps a post from another thread waits in the queue, while the post from the
    // main thread below runs at once. So 2 comes before 1.
    std::jthread([this] { Post(1); }).join();
    Post(2);
    RunFrames();
    EXPECT_THAT(Ran, ElementsAre(2));

    ThreadManagerStartup::InitializeAfterSceneLoad();
    // After the second step even the main thread's own posts are queued, behind the 1 that is
    // still waiting.
    Post(3);
    EXPECT_THAT(Ran, ElementsAre(2));
    RunFrames();
    EXPECT_THAT(Ran, ElementsAre(2, 1, 3));
}

TEST_F(ThreadManagerTest, RunsFivePostsAFrameInOrder) {
    Start();
    std::vector<int> numbers(12);
    std::iota(numbers.begin(), numbers.end(), 0);
    Worker::Pool().Post([&] {
        InvokeOnMainThread(std::function<void(int)>(), 0);  // an empty action takes no turn
        for (const int number : numbers) Post(number);
    });

    // Twelve posts at five a frame leave two for the third frame.
    for (const int expected : {5, 10, 12}) {
        RunFrames();
        EXPECT_THAT(Ran, SizeIs(expected));
    }
    EXPECT_EQ(Ran, numbers);
}

TEST_F(ThreadManagerTest, AnActionThatThrowsStopsNoOther) {
    Start();
    InvokeOnMainThread([] { throw std::runtime_error("boom"); });
    Event<int> event;
    event.Add([this](int number) { Ran.push_back(number); });
    // The event is posted like a plain action and calls its subscriber with the 1.
    InvokeOnMainThread(event, 1);
    RunFrames();

    EXPECT_THAT(Ran, ElementsAre(1));
    EXPECT_THAT(TakeUncaught(), ElementsAre(HasSubstr("boom")));
}

TEST_F(ThreadManagerTest, StartsAndStopsRoutines) {
    Start();
    // The loop has no end of its own. The lambda's capture lives in the lambda and not in the
    // coroutine, so routine must outlast the run; the same object also tells the manager what to
    // stop.
    const Routine routine([this]() -> Task<> {
        for (int step = 0;; ++step) {
            Ran.push_back(step);
            co_await NextFrame();
        }
    });
    ThreadManager::Instance().RunOnMainThread(routine);
    // Starting runs no step yet; the first comes with the next frame.
    EXPECT_THAT(Ran, IsEmpty());
    RunFrames(2);
    ThreadManager::Instance().StopRunningOnMainThread(routine);
    RunFrames(3);
    EXPECT_THAT(Ran, ElementsAre(0, 1));
}

TEST_F(ThreadManagerTest, PoolWorkLogsItsErrorsAndHeedsItsToken) {
    IThreadManager& threads = ThreadManager::Instance();
    std::stop_source cancelled;
    cancelled.request_stop();
    std::stop_source midway;

    // This lambda has no co_return and is no coroutine, so it throws from the call itself, before
    // there is a task.
    const auto thrown =
        threads.RunOnParallelThread<int>([](auto&) -> Task<int> { throw std::runtime_error("thrown"); }, {});
    const auto failed = threads.RunOnParallelThread(
        [](auto&) -> Task<int> {
            throw std::runtime_error("failed");
            // Not reached, but it makes the lambda a coroutine, so the exception is kept in its
            // task. Both kinds of failure are logged and give 0, the default int.
            co_return 3;
        },
        {});
    // The token is already stopped, so the body does not run and no 1 shows up in Ran.
    const auto skipped = threads.RunOnParallelThread([this](auto&) { Ran.push_back(1); }, cancelled.get_token());
    const auto sawCancellation = threads.RunOnParallelThread(
        [&midway](std::stop_source& linked) -> Task<bool> {
            // Stopping the caller's source halfway has to show in the linked one at once.
            // request_stop returns true only for the call that makes the request.
            co_return midway.request_stop() && linked.stop_requested() && !MainThread::IsCurrent();
        },
        midway.get_token());
    const auto noResult = threads.RunOnParallelThread(
        [this](auto&) -> Task<> {
            Ran.push_back(2);
            co_return;
        },
        {});
    RunFrames();

    EXPECT_EQ(thrown.Result(), 0);
    EXPECT_EQ(failed.Result(), 0);
    // The two run on the pool, so their order in the log is not fixed.
    EXPECT_THAT(Logged(LogLevel::Exception), testing::UnorderedElementsAre(HasSubstr("thrown"), HasSubstr("failed")));
    EXPECT_EQ(skipped.Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(sawCancellation.Result());
    EXPECT_EQ(noResult.Status(), TaskStatus::Succeeded);
    EXPECT_THAT(Ran, ElementsAre(2));
}

}  // namespace
