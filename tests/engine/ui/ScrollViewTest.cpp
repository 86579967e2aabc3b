/*
 * Drags, pulls and turns the wheel over a list and reads the content's offset, which is 0 at the
 * top and 2000 - 400 = 1600 at the end. The view moves on by itself after input, so time is run
 * before the final position is checked.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/LinearLayout.h"

namespace {

/// Twenty rows of 100 in a view of 400.
class ScrollViewTest : public UiTest {
protected:
    void OnEngineStarted() override {
        // Must come first, as it creates the root that AddBox puts the list under.
        UiTest::OnEngineStarted();
        Scroll = AddBox("List", {0, 0, 400, 400}).Add<ScrollView>();
        SceneObject& content = Scroll->AddContent();
        content.Add<VerticalLayout>(LinearLayoutSettings{.ControlsHeight = false, .ExpandsWidth = true});
        for (int i = 0; i < 20; ++i) AddButton(std::to_string(i), {0, 0, 0, 100}, &content);
        RunFrames();
    }

    float Scrolled() const { return Scroll->Content->Box().AnchoredPosition().Y; }

    Handle<ScrollView> Scroll;
};

TEST_F(ScrollViewTest, DragCancelsTheClickAndCoastsToAStop) {
    // A shift of 3 pixels each way is still a tap; y 50 lies in the lowest visible row, "3".
    Drag({50, 50}, {53, 53});
    EXPECT_THAT(TakeHeard(), testing::ElementsAre("3"));

    Drag({50, 10}, {50, 130});
    const float lifted = Scrolled();
    RunFor(3);
    EXPECT_GT(Scrolled(), lifted + 100);
    EXPECT_TRUE(Heard.empty());

    // Added after the coasting, so any further movement, however small, would be heard.
    Scroll->OnValueChanged.Add([this](Vec2) { Heard.emplace_back("moved"); });
    RunFor(1);
    EXPECT_TRUE(Heard.empty());
}

TEST_F(ScrollViewTest, ReturnsToItsEndsAfterAPullOrWhenTheContentShrinks) {
    Drag({50, 390}, {50, 10});
    // Pulled down by 380 at the top, the content gives way by less than 300.
    EXPECT_LT(Scrolled(), -100);
    EXPECT_GT(Scrolled(), -300);
    RunFor(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);

    Scroll->SetVerticalPosition(0);
    EXPECT_NEAR(Scrolled(), 1600, 0.01f);
    // Two rows of 100 remain, less than the view, so the list returns to its top. Counting upwards
    // relies on destroyed rows keeping their index during the loop.
    for (int i = 2; i < 20; ++i) Scroll->Content->Child(i).Destroy();
    RunFor(1);
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
    EXPECT_EQ(Scroll->NormalizedPosition(), (Vec2{0, 1}));
}

TEST_F(ScrollViewTest, WheelNotchesAddUpAndStopAtTheEnd) {
    Input::TurnWheel({50, 50}, {0, -1});
    Input::TurnWheel({50, 50}, {0, -1});
    RunFor(1);
    // Two notches in one frame make 128, so each is worth 64.
    EXPECT_NEAR(Scrolled(), 128, 0.01f);

    Input::TurnWheel({50, 50}, {0, -100});
    RunFor(1);
    EXPECT_NEAR(Scroll->NormalizedPosition().Y, 0, 1e-4f);
}

}  // namespace
