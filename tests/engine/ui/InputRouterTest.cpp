/*
 * Sends pointer input to overlapping boxes, cards and buttons and checks from Heard which object
 * was reached and which events it got. Pointer calls are followed by a frame or by a helper such
 * as TapAt before the result is read. TakeHeard empties the list, so each check sees just the
 * events since the last one.
 */
#include "base/Errors.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/TapArea.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using InputRouterTest = UiTest;

// Writes each pointer event to a list it does not own, which must outlive the component. The
// object's name goes with the press alone, enough to tell who was reached.
class Recorder : public Component, public PressListener {
public:
    explicit Recorder(std::vector<std::string>& heard) : _heard(heard) {}

    void OnPointerDown(const PointerEvent& /*event*/) override { _heard.push_back(Object().Name() + " down"); }
    void OnPointerExit(const PointerEvent& /*event*/) override { _heard.emplace_back("exit"); }
    void OnPointerUp(const PointerEvent& /*event*/) override { _heard.emplace_back("up"); }
    void OnPointerClick(const PointerEvent& /*event*/) override { _heard.emplace_back("click"); }

private:
    std::vector<std::string>& _heard;
};

TEST_F(InputRouterTest, PressBubblesUpAndClicksOnlyWhenLiftedInPlace) {
    SceneObject& panel = AddBox("Panel", {0, 0, 100, 100});
    panel.Add<Recorder>(Heard);
    // Sticks out of the panel, from x 90 to 140, and has no listener. A press at 120 is therefore
    // outside the panel but climbs from this child to the panel's recorder.
    AddBox("Overhang", {90, 0, 50, 50}, &panel).Add<Image>();

    Input::PressPointer({120, 10});
    Input::ReleasePointer({120, 10});
    RunFrames();
    EXPECT_THAT(TakeHeard(), ElementsAre("Panel down", "up", "click"));

    Drag({50, 50}, {300, 300});
    EXPECT_THAT(TakeHeard(), ElementsAre("Panel down", "exit", "up"));

    Input::PressPointer({50, 50});
    // Going to the background ends the held press with "up" but without a click.
    Running().SendToBackground();
    EXPECT_THAT(TakeHeard(), ElementsAre("Panel down", "up"));
}

TEST_F(InputRouterTest, CoversGroupsClipsAndOrderDecideWhatIsReached) {
    SceneObject& window = AddBox("Window", {0, 0, 100, 100});
    auto& group = window.Add<UiGroup>();
    AddButton("Play", {0, 0, 200, 100}, &window);
    SceneObject& cover = AddBox("Cover", {0, 0, 400, 800});
    // A fully transparent image still takes the input, while "Play" beneath it counts as visible.
    cover.Add<Image>(Color::Clear());
    const auto reaches = [this](Vec2 point) {
        TapAt(point);
        return !TakeHeard().empty();
    };
    EXPECT_FALSE(reaches({50, 50}));
    EXPECT_TRUE(IsVisible("Play"));
    EXPECT_THROW(Tap("Play"), InvalidOperation);

    auto& lifted = window.Add<Canvas>(CanvasSettings{.SortOrder = 1, .OverridesOrder = true});
    // The button reaches to x 200, beyond its window, and can be hit there until the clip below
    // cuts it off at 100.
    EXPECT_TRUE(reaches({150, 50}));
    lifted.SetEnabled(false);
    EXPECT_FALSE(IsVisible("Play"));
    lifted.Destroy();
    // With its canvas gone the window is behind the cover again, so the cover has to let input
    // through for the next taps to arrive.
    cover.Add<UiGroup>().SetBlocksInput(false);
    window.Add<ClipRect>();
    RunFrames();
    EXPECT_TRUE(reaches({50, 50}));
    EXPECT_FALSE(reaches({150, 50}));

    group.SetInteractable(false);
    EXPECT_FALSE(reaches({50, 50}));
    EXPECT_FALSE(CanTap("Play"));
    group.SetAlpha(0);
    EXPECT_THAT(Inspection::Items(), IsEmpty());
}

TEST_F(InputRouterTest, FrontMostCardIsReachedUnlessUiCoversIt) {
    SceneObject::Create("Camera").Add<Camera>();
    // Both areas overlap at the screen's centre, where the card at depth -1 wins. Its shift of 0.5
    // leaves a strip of "Back" free, which the tap by name needs.
    for (const auto& [name, position] : {std::pair{"Front", Vec3{0.5f, 0, -1}}, std::pair{"Back", Vec3()}}) {
        SceneObject& card = SceneObject::Create(name);
        card.Pose().SetPosition(position);
        card.Add<TapArea>(Rect{-1, -1, 2, 2});
        card.Add<Recorder>(Heard);
    }
    TapAt({200, 400});
    EXPECT_THAT(TakeHeard(), ElementsAre("Front down", "up", "click"));
    Tap("Back");
    EXPECT_THAT(TakeHeard(), ElementsAre("Back down", "up", "click"));

    AddBox("Cover", {0, 0, 400, 800}).Add<Image>();
    TapAt({200, 400});
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(InputRouterTest, HandlersMayThrowAndTargetsMayDie) {
    Button& failing = AddButton("Fail", {0, 0, 100, 100});
    // Runs after the handler from AddButton, so "Fail" is already heard when the button destroys
    // itself and throws.
    failing.OnClick.Add([&failing] {
        failing.Object().Destroy();
        throw InvalidOperation("no");
    });
    Tap("Fail");
    EXPECT_EQ(TakeUncaught().size(), 1u);

    Button& doomed = AddButton("Doomed", {0, 0, 100, 100});
    Input::PressPointer({50, 50});
    doomed.Object().Destroy();
    RunFrames();
    Input::ReleasePointer({60, 60});
    // Placed where the stray release lands, yet it is heard once, for its own tap.
    AddButton("Next", {0, 0, 100, 100});
    Tap("Next");
    EXPECT_THAT(Heard, ElementsAre("Fail", "Next"));
}

TEST_F(InputRouterTest, AGroupIsForgottenEvenIfTheUiIsLookedAtWhileItIsDestroyed) {
    struct Looker : Component {
        void OnDestroy() override { HitTest({50, 50}); }
    };
    SceneObject& window = AddBox("Window", {0, 0, 100, 100});
    AddButton("Play", {0, 0, 100, 100}, &window);
    auto& group = window.Add<UiGroup>();
    // If the destroyed group were still remembered, this setting would keep "Play" from being
    // tapped.
    group.SetBlocksInput(false);
    group.Destroy();
    // Runs a hit test from within its own destruction, a moment when the window's components are
    // in flux.
    window.Add<Looker>().Destroy();
    RunFrames();

    TapAt({50, 50});
    EXPECT_THAT(Heard, ElementsAre("Play"));
}

}  // namespace
