/*
 * Feeds pointer and key events in between frames and checks what code that polls once a frame gets
 * to see. Events that arrive together are spread over the following frames, so that none is lost
 * to a poll.
 */
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace {

using enum TouchPhase;
using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    std::vector<TouchPhase> PhasesOver(int frames) {
        std::vector<TouchPhase> phases;
        for (; frames > 0; --frames) {
            RunFrames();
            for (const Touch& touch : Input::Touches()) phases.push_back(touch.Phase);
        }
        return phases;
    }
};

TEST_F(InputTest, PollingSeesEveryPhaseOfTapsMadeWithinOneFrame) {
    Input::PressPointer({1, 1});
    Input::ReleasePointer({1, 1});
    Input::PressPointer({5, 5});
    // Nothing is visible until a frame has run. Each queued event then takes a frame of its own,
    // so the three events fill three frames and the fourth finds the second finger-down unchanged.
    EXPECT_TRUE(Input::Touches().empty());
    EXPECT_THAT(PhasesOver(4), ElementsAre(Began, Ended, Began, Stationary));

    Input::MovePointer({9, 9});
    EXPECT_THAT(PhasesOver(1), ElementsAre(Moved));
    Running().SendToBackground();
    EXPECT_EQ(Input::Touches().front().Phase, Canceled);
}

TEST_F(InputTest, EachPressOfBackLastsOneFrame) {
    Input::PressKey(Key::Back);
    Input::PressKey(Key::Back);
    for (const bool expected : {true, true, false}) {
        RunFrames();
        EXPECT_EQ(Input::WasPressed(Key::Back), expected);
    }
}

TEST_F(InputTest, SecondFingerIsIgnoredWithoutMultiTouch) {
    Input::SetMultiTouchEnabled(false);
    Input::PressPointer({1, 1}, 0);
    Input::PressPointer({2, 2}, 1);
    // The release of the ignored finger must not end the first one's touch, which stays
    // Stationary.
    Input::ReleasePointer({2, 2}, 1);
    EXPECT_THAT(PhasesOver(2), ElementsAre(Began, Stationary));
}

}  // namespace
