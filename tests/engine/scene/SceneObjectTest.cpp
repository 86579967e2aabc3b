/*
 * Checks the life of scene objects: the order of their hooks, scene loads, destruction and
 * routines, and then the arithmetic of poses and anchored rectangles. Probe components append
 * "name.hook" to one string owned by the fixture, so the order across several objects can be
 * compared as plain text. Taking that string empties it, and each comparison covers what happened
 * since the last one.
 */
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class Probe : public Component {
public:
    explicit Probe(std::string& calls) : _calls(calls) {}

    std::function<void()> EveryFrame;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        if (EveryFrame) EveryFrame();
    }

    void Note(std::string_view hook) { _calls += fmt::format("{}.{} ", Object().Name(), hook); }

    std::string& _calls;
};

class SceneObjects : public EngineTest {
protected:
    Probe& AddProbe(std::string name, SceneObject* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent).Add<Probe>(_calls);
    }

    std::string TakeCalls() { return std::exchange(_calls, {}); }

private:
    std::string _calls;
};

TEST_F(SceneObjects, AllCreationHooksOfASceneRunBeforeAnyFirstFrameHook) {
    const auto build = [this] {
        AddProbe("a");
        // Deactivated while the scene is still being built, it gets no hook at all, not even
        // create, until it is activated below.
        AddProbe("hidden").Object().SetActive(false);
        AddProbe("b");
    };
    Running().Launch({.Scenes = {{"First", build}}});
    RunFrames();
    EXPECT_EQ(TakeCalls(), "a.create a.enable b.create b.enable a.start b.start ");

    Scenes::FindObject("hidden")->SetActive(true);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "hidden.create hidden.enable hidden.start ");
}

TEST_F(SceneObjects, ALoadWaitsForTheNextFrameAndSparesKeptObjects) {
    Running().Launch({.Scenes = {{"First", [this] { AddProbe("old"); }}, {"Second", [this] { AddProbe("new"); }}}});
    AddProbe("kept").Object().KeepAcrossScenes();
    RunFrames();
    TakeCalls();

    Scenes::Load("Second");
    // Load by itself runs no hook; the old scene is still whole until the next frame.
    EXPECT_EQ(TakeCalls(), "");
    RunFrames();

    EXPECT_EQ(TakeCalls(), "old.disable old.destroy new.create new.enable new.start ");
}

TEST_F(SceneObjects, AHookMayDestroyItsOwnObjectOrThrowAndTheLoopGoesOn) {
    const Handle<Probe> parent = AddProbe("parent");
    const Handle<Probe> child = AddProbe("child", &parent->Object());
    child->StartRoutine([]() -> Task<> {
        co_await WaitSeconds(1);
        ADD_FAILURE();
    });
    // Both objects are still usable after Destroy within the hook: the message of the exception is
    // read from the parent afterwards. The handles turn empty later, and the routine, due after
    // one second, must not resume in the two seconds run.
    child->EveryFrame = [&] {
        child->Object().Destroy();
        parent->Object().Destroy();
        throw std::runtime_error(parent->Object().Name());
    };
    int frames = 0;
    AddProbe("other").EveryFrame = [&] { ++frames; };

    RunFor(2);

    EXPECT_FALSE(parent || child);
    // Two seconds at 60 frames a second: the other object missed no frame, not even the one with
    // the exception.
    EXPECT_EQ(frames, 120);
    EXPECT_THAT(TakeUncaught(), ElementsAre("parent"));
    Quit();  // its last frame still counts into a local
}

TEST_F(SceneObjects, ARoutineThatDeactivatesItsHostFinishesOnlyThatStep) {
    Probe& host = AddProbe("host");
    int steps = 0;
    host.StartRoutine([&]() -> Task<> {
        co_await NextFrame();
        host.Object().SetActive(false);
        ++steps;
        co_await NextFrame();
        ++steps;
    });

    RunFrames();
    // Activating the host again does not revive the routine, so the second step is never counted.
    host.Object().SetActive(true);
    RunFrames(2);

    EXPECT_EQ(steps, 1);
}

TEST_F(SceneObjects, ReparentingKeepsTheWorldPoseAndSurvivesAZeroScale) {
    SceneObject& hand = SceneObject::Create("hand");
    hand.Pose().SetPosition({1, 2, 3});
    hand.Pose().SetEuler({0, 0, 90});
    hand.Pose().SetLocalScale(Vec3::All(2));
    SceneObject& card = SceneObject::Create("card");
    card.Pose().SetPosition({1, 4, 3});
    card.Pose().SetEuler({0, 180, 0});

    // The card lies (0, 2, 0) from the hand. Undoing the turn of 90 degrees gives (2, 0, 0), and
    // undoing the scale of 2 gives (1, 0, 0).
    card.SetParent(&hand);
    EXPECT_LT((card.Pose().LocalPosition() - Vec3{1, 0, 0}).Length(), 1e-5);
    EXPECT_LT((card.Pose().Euler() - Vec3{0, 180, 0}).Length(), 1e-2);
    EXPECT_EQ(card.Pose().Scale(), Vec3::All(1));

    hand.Pose().SetLocalScale({});
    card.Pose().SetPosition({5, 5, 5});
    // A zero scale cannot be divided out, so the local position falls back to zero instead of
    // becoming infinite or not a number.
    EXPECT_EQ(card.Pose().LocalPosition(), Vec3());
}

TEST_F(SceneObjects, RectanglesFollowTheirAnchors) {
    SceneObject& page = SceneObject::Create("page");
    page.Box().Place({0, 0}, {}, {400, 800});
    // Anchored to the whole top edge: x runs from 0 + 10 to 400 - 10, y from 800 - 50 to 800. On
    // the page of 600 by 400 the same offsets give a width of 580 and y from 350.
    UiRect& bar = page.AddChild("bar").Box().SetAnchors({0, 1}, {1, 1}).SetOffsets({10, -50}, {-10, 0});
    EXPECT_EQ(bar.World(), (Rect{10, 750, 380, 50}));

    page.Box().SetSize({600, 400});
    EXPECT_EQ(bar.World(), (Rect{10, 350, 580, 50}));
}

}  // namespace
