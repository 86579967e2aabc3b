/*
 * Checks how a wait on something outside the program ends when the answer comes in time, late or
 * never. A request reports through callbacks, while Within and WithinEnding wrap a task whose end
 * is awaited. The tests start the wait, run time to either side of OutsideWait::Limit and compare
 * what was heard and logged. SlowWork stands in for work that overruns the limit and may or may
 * not heed a stop token.
 */
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/Completion.h"
#include "engine/tasks/OutsideWait.h"
#include "engine/tasks/TaskScope.h"
#include "support/EngineTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using OutsideWaits = EngineTest;

// Each row gives answer 1 before the limit, answer 2 after it, both or neither. The first row
// gives both, so it also proves that a second answer to a closed request is ignored.
TEST_F(OutsideWaits, ARequestIsAnsweredOnceByTheServiceOrByTheSilence) {
    const struct {
        const char* name;
        OutsideWait::Late late;
        bool answersInTime;
        bool answersLate;
        std::vector<std::string> heard;
    } cases[] = {
        {"in time", OutsideWait::Late::Drop, true, true, {"answer 1"}},
        {"never", OutsideWait::Late::Drop, false, false, {"silence"}},
        {"late, dropped", OutsideWait::Late::Drop, false, true, {"silence"}},
        {"late, taken", OutsideWait::Late::Take, false, true, {"silence", "answer 2"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> heard;
        const OutsideWait::Request<int> request(
            "The test service", [&](int value) { heard.push_back("answer " + std::to_string(value)); },
            [&] { heard.push_back("silence"); }, c.late);
        if (c.answersInTime) request.Answer(1);
        RunFor(OutsideWait::Limit.TotalSeconds() + 1);
        if (c.answersLate) request.Answer(2);
        // An answer reaches its callback through the frame loop, so frames must run before the two
        // lists are compared.
        RunFrames();
        EXPECT_EQ(heard, c.heard) << c.name;
        EXPECT_FALSE(request.IsOpen()) << c.name;
    }
    // Three of the four rows pass the limit unanswered, and each leaves one warning. The row
    // answered in time leaves none.
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("The test service did not answer within 10 s"),
                                                       HasSubstr("The test service did not answer"),
                                                       HasSubstr("The test service did not answer")));
}

TEST_F(OutsideWaits, AnAnswerFromAnotherThreadArrivesOnTheMainThread) {
    bool onMain = false;
    const OutsideWait::Request<> request("The test service", [&] { onMain = MainThread::IsCurrent(); }, nullptr);
    // The thread answers through its own copy of the request, which still reaches the callback
    // given to the first. Joining makes sure the answer was given before the frames run.
    std::thread([request] { request.Answer(); }).join();
    RunFrames();
    EXPECT_TRUE(onMain);
}

TEST_F(OutsideWaits, AnAwaitedTaskEndsWithItsValueOrWithNothingAtTheLimit) {
    Completion<int> quick;
    Completion<int> silent;
    // The outer optional tells whether the await has ended, the inner one whether it brought a
    // value. "Still waiting" and "ended with nothing" thus stay apart.
    std::optional<std::optional<int>> fromQuick;
    std::optional<std::optional<int>> fromSilent;
    TaskScope::App().Start([&]() -> Task<> { fromQuick = co_await OutsideWait::Within(quick.AsTask(), "Quick"); });
    TaskScope::App().Start([&]() -> Task<> { fromSilent = co_await OutsideWait::Within(silent.AsTask(), "Silent"); });
    quick.Set(7);
    RunFor(OutsideWait::Limit.TotalSeconds() - 1);
    using Outcome = std::optional<std::optional<int>>;
    EXPECT_EQ(fromQuick, Outcome(7));
    EXPECT_FALSE(fromSilent.has_value());

    // The run now stands at 11 s, past the limit of 10 s. The value 8 set afterwards must not
    // replace the outcome already handed over.
    RunFor(2);
    EXPECT_EQ(fromSilent, Outcome(std::optional<int>()));
    silent.Set(8);
    RunFrames();
    EXPECT_EQ(fromSilent, Outcome(std::optional<int>()));
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("Silent did not answer within 10 s")));
}

/// Work that would be done 2 s after the limit, and that takes a second to heed its token: it then fails, or, being
/// nearly done, is done. Each time it is done counts.
Task<int> SlowWork(int* done, std::stop_token token, bool isNearlyDone) {
    // C++ allows no co_await inside a catch block, so the handler just sets this flag and the
    // waiting follows below it.
    bool isTold = false;
    try {
        // A default-made token can never be stopped, so with one this delay runs its full 12 s and
        // the work counts.
        co_await Delay(OutsideWait::Limit + TimeSpan::FromSeconds(2), token);
    } catch (const OperationCancelled&) {
        isTold = true;
    }
    if (isTold) {
        // This delay takes no token: the work needs its whole second even after it was told to
        // stop.
        co_await Delay(TimeSpan::FromSeconds(1));
        if (!isNearlyDone) throw OperationCancelled();
    }
    co_return ++*done;
}

// Each row is checked 0.1 s before and 0.1 s after the moment its answer is due, which is 10 s for
// Within and 11 s for WithinEnding: told at 10 s, plus the second SlowWork takes. The count of
// finished work is read later still, since work that is left to go on ends at 12 s.
TEST_F(OutsideWaits, WorkStillGoingAtTheLimitEndsThereOrCountsWhenItEnds) {
    using Wait = std::function<Task<std::optional<int>>(int* done)>;
    const auto within = [](OutsideWait::Late late) {
        return [late](int* done) {
            return OutsideWait::Within(SlowWork(done, {}, false), "Slow", OutsideWait::Limit, late);
        };
    };
    const auto ending = [](bool isNearlyDone) {
        return [isNearlyDone](int* done) {
            // WithinEnding gets a function rather than a running task, because the work has to be
            // started with the token that will later tell it to end.
            return OutsideWait::WithinEnding(
                [done, isNearlyDone](std::stop_token token) { return SlowWork(done, token, isNearlyDone); }, "Slow");
        };
    };
    const struct {
        const char* name;
        Wait wait;
        double answeredAt;  // after the limit
        std::optional<int> answer;
        int done;
    } cases[] = {
        {"left to go on, as a service that keeps what it finishes", within(OutsideWait::Late::Take), 0, {}, 1},
        {"stopped", within(OutsideWait::Late::Drop), 0, {}, 0},
        {"told to end, which it does", ending(false), 1, {}, 0},
        {"told to end, but done even so", ending(true), 1, 1, 1},
    };
    for (const auto& c : cases) {
        int done = 0;
        std::optional<std::optional<int>> answer;
        TaskScope::App().Start([&]() -> Task<> { answer = co_await c.wait(&done); });
        RunFor(OutsideWait::Limit.TotalSeconds() + c.answeredAt - 0.1);
        EXPECT_FALSE(answer.has_value()) << c.name;
        RunFor(0.2);
        EXPECT_EQ(answer, std::optional<std::optional<int>>(c.answer)) << c.name;
        // The total is now at least 13.1 s. SlowWork holds a pointer to the local done, so work
        // left running must end within this iteration.
        RunFor(3);
        EXPECT_EQ(done, c.done) << c.name;
    }
    EXPECT_THAT(Logged(LogLevel::Info), Contains(HasSubstr("Slow answered after all")).Times(1));
}

TEST_F(OutsideWaits, AVoidTaskTellsWhetherItEndedInTime) {
    Completion<> never;
    std::optional<bool> ended;
    TaskScope::App().Start([&]() -> Task<> { ended = co_await OutsideWait::Within(never.AsTask(), "Never"); });
    RunFor(OutsideWait::Limit.TotalSeconds() + 1);
    // An await that had not ended would leave the optional empty, which does not equal false, so
    // this also proves that the wait came to an end.
    EXPECT_EQ(ended, false);
}

}  // namespace
