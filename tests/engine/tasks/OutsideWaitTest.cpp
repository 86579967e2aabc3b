#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/tasks/Completion.h"
#include "engine/tasks/OutsideWait.h"
#include "engine/tasks/TaskScope.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using OutsideWaits = EngineTest;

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
        RunFrames();
        EXPECT_EQ(heard, c.heard) << c.name;
        EXPECT_FALSE(request.IsOpen()) << c.name;
    }
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("The test service did not answer within 10 s"),
                                                       HasSubstr("The test service did not answer"),
                                                       HasSubstr("The test service did not answer")));
}

TEST_F(OutsideWaits, AnAnswerFromAnotherThreadArrivesOnTheMainThread) {
    bool onMain = false;
    const OutsideWait::Request<> request("The test service", [&] { onMain = MainThread::IsCurrent(); }, nullptr);
    std::thread([request] { request.Answer(); }).join();
    RunFrames();
    EXPECT_TRUE(onMain);
}

TEST_F(OutsideWaits, AnAwaitedTaskEndsWithItsValueOrWithNothingAtTheLimit) {
    Completion<int> quick;
    Completion<int> silent;
    std::optional<std::optional<int>> fromQuick;
    std::optional<std::optional<int>> fromSilent;
    TaskScope::App().Start([&]() -> Task<> { fromQuick = co_await OutsideWait::Within(quick.AsTask(), "Quick"); });
    TaskScope::App().Start([&]() -> Task<> { fromSilent = co_await OutsideWait::Within(silent.AsTask(), "Silent"); });
    quick.Set(7);
    RunFor(OutsideWait::Limit.TotalSeconds() - 1);
    using Outcome = std::optional<std::optional<int>>;
    EXPECT_EQ(fromQuick, Outcome(7));
    EXPECT_FALSE(fromSilent.has_value());

    RunFor(2);
    EXPECT_EQ(fromSilent, Outcome(std::optional<int>()));
    silent.Set(8);
    RunFrames();
    EXPECT_EQ(fromSilent, Outcome(std::optional<int>()));
    EXPECT_THAT(Logged(LogLevel::Warning), ElementsAre(HasSubstr("Silent did not answer within 10 s")));
}

TEST_F(OutsideWaits, AVoidTaskTellsWhetherItEndedInTime) {
    Completion<> never;
    std::optional<bool> ended;
    TaskScope::App().Start([&]() -> Task<> { ended = co_await OutsideWait::Within(never.AsTask(), "Never"); });
    RunFor(OutsideWait::Limit.TotalSeconds() + 1);
    EXPECT_EQ(ended, false);
}

}  // namespace
