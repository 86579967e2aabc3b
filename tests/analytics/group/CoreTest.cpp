#include <atomic>
#include <thread>

#include <fmt/format.h>

#include "analytics/group/core/ComponentEvents.h"
#include "analytics/group/core/EventDispatcher.h"
#include "analytics/group/core/Json.h"
#include "analytics/group/core/MainThreadDispatcher.h"
#include "analytics/group/core/services/Debuggers.h"
#include "analytics/group/core/time/TimeManager.h"
#include "engine/tasks/MainThread.h"
#include "engine/time/Time.h"
#include "engine/time/TimeSteps.h"
#include "support/EngineTest.h"

namespace {

using namespace Farrowby::Core;
using Farrowby::Core::Json::Deserialize;
using Farrowby::Core::Json::Serialize;
using testing::ElementsAre;
using enum MainThreadDispatcher::Immediate;

TEST(GroupJson, WritesAsciiAndShortNumbers) {
    EXPECT_EQ(Serialize("a\"é\\/\t\a\x7f😀"), R"("a\"\u00e9\\/\t\u0007\u007f\ud83d\ude00")");
    EXPECT_EQ(Serialize({{"b", {1234.0, 0.5, -7, true, nullptr}}, {"a", ::Json::object()}}),
              R"({"b":[1234,0.5,-7,true,null],"a":{}})");
}

TEST(GroupJson, GivesNullWhereReadingFails) {
    const std::pair<std::string, std::string_view> cases[] = {
        {R"( { "b" : 1, "a" : [ "\u00e9\/" ], "b" : 2 } )", R"({"b":2,"a":["é/"]})"},
        {"[12,2147483648,1.5,1e5,-3x]", "[12,2147483648,1.5,100000.0,0.0]"},
        {R"({"a":nonsense,"b":"\u12","c":false})", R"({"a":null,"b":null,"c":false})"},
        {R"([{"a":1},{"a":)", "null"},
        {R"({"a" 1})", "null"},
        {R"("open\)", "null"},
        {"", "null"},
        {std::string(100'000, '['), "null"},
    };
    for (const auto& [text, read] : cases) EXPECT_EQ(Deserialize(text).dump(), read) << text.substr(0, 60);
}

TEST(GroupJson, ReadsAsFarAsTheBoundsAndNoFurther) {
    const auto objectOf = [](std::size_t members, std::string_view last = "") {
        std::string text = "{";
        for (std::size_t i = 0; i < members; ++i) text += fmt::format(R"("m{}":{},)", i, i);
        return text.append(last).append(R"("m0":"again"})");
    };
    const ::Json widest = Deserialize(objectOf(MaxJsonMembers));
    ASSERT_EQ(widest.size(), MaxJsonMembers);
    EXPECT_EQ(widest.front(), "again");
    EXPECT_EQ(widest.back(), MaxJsonMembers - 1);

    const std::string tooWide = objectOf(MaxJsonMembers, R"("one more":1,)");
    const std::string padded = std::string(MaxJsonBytes - 2, ' ') + "[]";
    for (const std::string& text : {tooWide, "[1," + tooWide + "]", padded + " "}) {
        EXPECT_TRUE(Deserialize(text).is_null()) << text.size();
    }
    EXPECT_EQ(Deserialize(padded), ::Json::array());
}

class GroupCore : public EngineTest {
protected:
    auto Noting(std::string note) {
        return [this, note](auto&&...) { Notes.push_back(note); };
    }

    std::vector<std::string> Notes;
};

TEST_F(GroupCore, WhatAnActionQueuesRunsInTheSameFrame) {
    MainThreadDispatcherRuntime::Install();
    MainThreadDispatcher::Invoke([this] { MainThreadDispatcher::Invoke(Noting("nested"), Never); }, Never);
    std::thread([this] { MainThreadDispatcher::Invoke(Noting("other thread"), Allowed); }).join();
    MainThreadDispatcher::Invoke(Noting("at once"), Allowed);
    EXPECT_THAT(Notes, ElementsAre("at once"));
    RunFrames();
    EXPECT_THAT(Notes, ElementsAre("at once", "other thread", "nested"));
}

TEST_F(GroupCore, InvokeAndWaitHoldsTheCallerUntilTheMainThreadHasRun) {
    MainThreadDispatcherRuntime::Install();
    std::atomic<bool> hasReturned = false;
    bool ranOnMain = false;
    const std::jthread caller([&] {
        MainThreadDispatcher::InvokeAndWait([&] { ranOnMain = MainThread::IsCurrent(); });
        EXPECT_TRUE(ranOnMain);
        hasReturned = true;
    });
    while (!hasReturned) RunFrames();
}

TEST_F(GroupCore, ASubscriberHasOneHandlerAnEventAndJoinsFromTheNextPublish) {
    EventDispatcher hub;
    const int late = 0;
    hub.AddSubscriber("e", Noting("replaced"), this);
    hub.AddSubscriber(
        "e",
        [&](std::string_view, const EventDispatcher::Arguments& arguments) {
            Notes.push_back(arguments.at(0).has_value() ? "value" : "nothing");
            hub.AddSubscriber("e", Noting("late"), &late);
        },
        this);
    hub.Publish("e");
    hub.Publish("e", 1);
    hub.RemoveSubscriber(this);
    hub.Publish("e");
    hub.Publish("other");
    EXPECT_THAT(Notes, ElementsAre("nothing", "value", "late", "late"));
}

struct Updated : IOnUpdate {
    explicit Updated(std::function<void()> action) : Action(std::move(action)) {}
    void OnUpdate() override { Action(); }
    std::function<void()> Action;
};

TEST_F(GroupCore, UpdateListenersMayComeAndGoDuringAPass) {
    Updated second(Noting("second"));
    Updated added(Noting("added"));
    Updated first([&] {
        ComponentEvents::UnsubscribeToUpdateLoop(first);
        ComponentEvents::SubscribeToUpdateLoop(added);
    });
    ComponentEvents::SubscribeToUpdateLoop(first);
    ComponentEvents::SubscribeToUpdateLoop(second);
    RunFrames(2);
    EXPECT_THAT(Notes, ElementsAre("second", "added", "second", "added"));
}

struct Receiver : Component, IServiceImplementation, ISignalReceiver {
    void SetSelfAsImplementation() override { Calls.emplace_back("registered"); }
    void OnSignal(std::string_view method) override { Calls.emplace_back(method); }
    std::vector<std::string> Calls;
};

TEST_F(GroupCore, OnlyImplementationsAreRegistered) {
    SceneObject& object = SceneObject::Create("Services");
    auto& service = object.Add<Receiver>();
    auto& registerer = object.Add<ServicesRegistererComponent>();
    registerer.services.services = {Handle<Component>(&registerer), Handle<Component>(&service)};
    registerer.registerOnStart = true;
    RunFrames(2);
    EXPECT_THAT(service.Calls, ElementsAre("registered"));
}

TEST_F(GroupCore, TheServicesDebuggerNamesAPlainImplementationAndResetsIt) {
    Signal plain;
    ServiceWrapper wrapper;
    wrapper.SetImplementation(plain);
    wrapper.onValidate = Noting("validated");
    wrapper.setToDefault = true;
    ServicesDebugger& debugger = *ServicesDebugger::Instance();
    debugger.AddService(wrapper);
    const EngineObject& shown = debugger.services.at(0).implementation;
    EXPECT_EQ(dynamic_cast<ImplementationPlaceholder&>(*std::get<Handle<FWAssetObject>>(shown)).typeName, "Signal");

    debugger.Validate();
    EXPECT_EQ(shown, EngineObject());
    EXPECT_THAT(Notes, ElementsAre("validated"));
}

TEST_F(GroupCore, PausesOfTheMasterAddUpAndHoldTheEngine) {
    TimeManager& manager = *TimeManager::Instance();
    auto& receiver = SceneObject::Create("Receiver").Add<Receiver>();
    manager.onGamePaused.targets = {{receiver.Object(), "Paused"}, {nullptr, "Lost"}};
    manager.onGameResumed.targets = {{receiver.Object(), "Resumed"}};
    RunFor(1);

    manager.MasterSource()->Pause();
    Running().SendToBackground();
    Running().BringToForeground();
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(TimeManager::DeltaTime(), 0);

    manager.MasterSource()->Resume();
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(TimeManager::Time(), 2, 1e-3);
    EXPECT_THAT(receiver.Calls, ElementsAre("Paused", "Resumed"));
}

TEST_F(GroupCore, ASourceCapsItsStepAndFollowsItsRamps) {
    auto& source = SceneObject::Create("Source").Add<TimeSource>();
    source.SetTimeMultiplier(2);
    Running().Step(TimeSpan::FromSeconds(0.5));
    EXPECT_FLOAT_EQ(source.TotalTime(), 2.0f / 12);

    source.PlaySloMo(1, 0.2f, 2);
    source.QueueSloMo(0.2f, 0.4f, 2);
    for (const float expected : {0.6f, 0.2f, 0.3f}) {
        RunFor(1);
        EXPECT_NEAR(source.TimeMultiplier(), expected, 1e-3);
    }
    source.StopSloMo();
    EXPECT_EQ(source.TimeMultiplier(), 2);
    EXPECT_EQ(Time::Scale(), 1);

    TimeManager::Instance()->SetMasterSource(source);
    source.SetTimeMultiplier(0.5f);
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_NEAR(TimeSteps::Fixed(), 0.01, 1e-6);
}

}  // namespace
