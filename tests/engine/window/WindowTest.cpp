/*
 * Drives a real Window on SDL's offscreen driver, one turn of its loop at a time, and counts the
 * frames presented and run. Tests change the scene or push SDL events, which the next RunOnce
 * takes up, and compare the counters before and after. Most of them call Presented first, so that
 * the frames of a newly built scene are out of the way. The last two tests check the viewport and
 * frame pacer alone, with plain numbers and no window.
 */
#include <csignal>
#include <cstdlib>
#include <memory>

#include <SDL.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Input.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Wait.h"
#include "engine/text/WorldText.h"
#include "engine/time/FrameDemand.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/window/FramePacer.h"
#include "engine/window/Viewport.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"

using namespace std::chrono_literals;

namespace {

class Windowed : public EngineTest {
protected:
    void SetUp() override {
        // SDL reads the variable when its video starts, so it must be set before the window is
        // built. It is removed again so that later tests in the process do not inherit it.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        Shown.emplace("Test");
        unsetenv("SDL_VIDEODRIVER");
        EngineTest::SetUp();
        Application::SetTargetFrameRate(1'000'000);
        SceneObject::Create("Camera").Add<Camera>();
    }

    /// How many of the next few turns of the loop present a frame.
    int Presented() {
        const int before = Shown->PresentedFrames();
        // RunOnce returns false when the loop is to end, so each turn must return true here.
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(Shown->RunOnce(Running()));
        return Shown->PresentedFrames() - before;
    }

    // SDL copies the event into its queue, so passing the address of a parameter is enough.
    static void Send(SDL_Event event) { SDL_PushEvent(&event); }
    static void Send(SDL_WindowEventID what) {
        Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}});
    }

    std::optional<Window> Shown;
};

TEST_F(Windowed, AStillScenePresentsNoFrames) {
    const auto texture = std::make_shared<Texture>(8, 8, Color::White());
    auto& sprite = SceneObject::Create("Sprite").Add<SpriteRenderer>(Sprite(texture));
    auto& label = SceneObject::Create("Label").Add<WorldText>("Still", TextStyle{.Size = 0.5f}, Vec2{4, 1});
    EXPECT_GT(Presented(), 0);
    EXPECT_EQ(Presented(), 0);

    const std::function<void()> changes[] = {
        [&] { sprite.Pose().SetPosition({1, 0, 0}); },
        [&] { texture->SetPixel(0, 0, Color::Black()); },
        [&] { label.SetText("Moved"); },
        [] { Send(SDL_WINDOWEVENT_EXPOSED); },
    };
    for (const auto& change : changes) {
        change();
        // Five turns follow the change, but one presented frame must be enough to show it.
        EXPECT_EQ(Presented(), 1);
    }
}

TEST_F(Windowed, ASlowFadeIsPresentedAtHalfTheRateOfAMove) {
    auto& glow =
        SceneObject::Create("Glow").Add<SpriteRenderer>(Sprite(std::make_shared<Texture>(8, 8, Color::White())));
    Presented();
    const auto presentedIn = [this](int frames) {
        const int before = Shown->PresentedFrames();
        for (int i = 0; i < frames; ++i) {
            // Moves the test's time on by a frame before the turn, so that tweens advance.
            Running().Step();
            EXPECT_TRUE(Shown->RunOnce(Running()));
        }
        return Shown->PresentedFrames() - before;
    };
    // A change this slow is shown on every second frame: 6 of 12.
    Tween::Fade(glow.Object(), 0, 1).SetEase(Ease::Linear);  // four steps of 255 in a frame
    EXPECT_EQ(presentedIn(12), 6);
    // Over in six frames, this fade takes steps too large to skip, so all six are presented.
    Tween::Fade(glow.Object(), 0, 0.1f).SetEase(Ease::Linear);
    EXPECT_EQ(presentedIn(6), 6);
    // Each frame of this one moves less than the share of a thirtieth that a slow one may, but not in a frame's time.
    auto& quicker =
        SceneObject::Create("Quicker").Add<SpriteRenderer>(Sprite(std::make_shared<Texture>(8, 8, Color::White())));
    Presented();
    Tween::Fade(quicker.Object(), 0, 0.4f).SetEase(Ease::Linear);  // ten steps of 255 in a frame
    EXPECT_EQ(presentedIn(12), 12);
    Tween::Move(glow.Object(), {1, 0, 0}, 1);
    EXPECT_EQ(presentedIn(12), 12);
}

TEST_F(Windowed, InTheBackgroundItRedrawsButRunsNoFrames) {
    Presented();
    const int frame = Time::FrameCount();
    const int presented = Shown->PresentedFrames();
    for (const auto what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_EXPOSED}) {
        Send(what);
        Shown->RunOnce(Running());
    }
    // Of the two turns just one ran a frame, yet both presented.
    EXPECT_EQ(Time::FrameCount(), frame + 1);
    EXPECT_EQ(Shown->PresentedFrames(), presented + 2);

    Send(SDL_WINDOWEVENT_FOCUS_GAINED);
    Shown->RunOnce(Running());
    EXPECT_EQ(Time::FrameCount(), frame + 2);
}

TEST_F(Windowed, TheMouseIsAFingerAndEscapeIsBack) {
    Presented();
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 0, .y = 0}});
    Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    Shown->RunOnce(Running());
    ASSERT_EQ(Input::Touches().size(), 1u);
    // Window y runs down and screen y runs up, so the window's top left corner is the screen's
    // point (0, height).
    EXPECT_LT((Input::Touches()[0].Position - Vec2{0, Screen::Size().Y}).Length(), 5);
    EXPECT_TRUE(Input::WasPressed(Key::Back));
}

TEST_F(Windowed, ASignalEndsTheLoop) {
    // The signal's default action would end the process, so this relies on the window having a
    // handler in place. The handler has run by the time `raise` returns.
    std::raise(SIGHUP);
    EXPECT_FALSE(Shown->RunOnce(Running()));
}

TEST_F(Windowed, TimedWaitsAndDelayedTweensDemandTheirFrames) {
    const auto demandOfAFrame = [this] {
        // The first frame lets newly started waits and tweens begin, and its demand is thrown
        // away; the second frame's is returned, with -1 for none.
        RunFrames();
        FrameDemand::TakeSeconds();
        RunFrames();
        return FrameDemand::TakeSeconds().value_or(-1);
    };
    // The wait is taken by value so that it lives in the coroutine's own frame while suspended.
    const auto wait = [](Wait awaited) -> Task<> { co_await std::move(awaited); };
    TaskScope tasks;
    tasks.Start(wait(WaitUntil([] { return false; })));
    EXPECT_EQ(demandOfAFrame(), -1);
    tasks.Start(wait(WaitSeconds(8)));
    EXPECT_NEAR(demandOfAFrame(), 8, 0.1);
    // Earlier waits are still pending, so the shortest demand wins: a delay of 4 at double speed
    // is 2 real seconds. At scale 0 neither timed wait can end, so nothing is demanded.
    Tween::Move(SceneObject::Create("Mover"), {1, 0, 0}, 1).SetDelay(4);
    Time::SetScale(2);
    EXPECT_NEAR(demandOfAFrame(), 2, 0.1);
    Time::SetScale(0);
    EXPECT_EQ(demandOfAFrame(), -1);
    tasks.Start(wait(WaitFrames(9)));
    EXPECT_EQ(demandOfAFrame(), 0);
}

TEST(Viewport, CentresTheScreenBetweenBars) {
    // The scale is min(800/1000, 1000/2000) = 0.5, so the screen is 500 wide and leaves bars of
    // (800 - 500) / 2 = 150. Screen y = 0 is the window's bottom, 1000.
    const Viewport viewport({1000, 2000}, {800, 1000});
    EXPECT_EQ(viewport.ToWindow({0, 0}), (Vec2{150, 1000}));
    EXPECT_EQ(viewport.ToScreen({650, 0}), (Vec2{1000, 2000}));
}

TEST(FramePacer, DozesWhenNothingHappensAndWakesAtOnce) {
    const FramePacer::Moment start{1h};
    FramePacer pacer;
    pacer.NoteActivity(start);
    pacer.NoteFrame(start, start + 1ms);
    EXPECT_EQ(pacer.NextFrame(50), start + 20ms);
    pacer.NoteFrame(start + 20ms, start + 3s);
    // With no activity for 3 s the pacer naps for 250 ms, counted from the later moment because
    // the frame came far behind its time.
    EXPECT_EQ(pacer.NextFrame(50), start + 3250ms);
    // At 50 frames a second a frame is 20 ms. A demand of 0.1 s gives 100 - 20 = 80 ms, while 0
    // and 60 s are held to the limits of 20 and 250 ms.
    for (const auto& [demand, nap] : {std::pair{0.0, 20ms}, {0.1, 80ms}, {60.0, 250ms}}) {
        pacer.NoteDemand(demand);
        EXPECT_EQ(pacer.NextFrame(50), start + 3s + nap) << demand;
    }
    pacer.NoteActivity(start + 3030ms);
    EXPECT_EQ(pacer.NextFrame(50), start + 3020ms);
    // A slow change doubles the interval, up to a thirtieth of a second: 40 ms becomes 33.3 at a
    // rate of 50, while 1 ms becomes 2 at 1000.
    pacer.NoteSlowChange(true);
    EXPECT_EQ(pacer.NextFrame(50), start + 3s + std::chrono::nanoseconds(1s) / 30);
    EXPECT_EQ(pacer.NextFrame(1000), start + 3002ms);
}

}  // namespace
