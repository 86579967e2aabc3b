/*
 * Plays two clips that write one height, checking keyframes, easing, looping and the finish event,
 * which a clip stopped by deactivation must not raise.
 */
#include "engine/animation/Animator.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

class AnimatorTest : public EngineTest {
protected:
    void OnEngineStarted() override {
        const auto apply = [this](float value) { Height = value; };
        Trophy = SceneObject::Create("Trophy").Add<Animator>();
        Trophy->AddClip("Fall", {.Tracks = {{apply, {{0.5f, 10}, {1.5f, 2, Ease::InQuad}, {2, 3}}}}})
            .AddClip("Rise", {.Tracks = {{apply, {{0, 0}, {1, 4}}}}, .Loops = true});
        Trophy->OnFinished.Add([this](const std::string& clip) { Finished.push_back(clip); });
    }

    Handle<Animator> Trophy;
    float Height = -1;
    std::vector<std::string> Finished;
};

TEST_F(AnimatorTest, AClipRunsThroughItsKeyframesAndHoldsTheLast) {
    EXPECT_THROW(Trophy->Play("Unknown"), std::invalid_argument);
    Trophy->Play("Fall");
    // Holds at once, before a frame has run and before the first keyframe's time.
    EXPECT_EQ(Height, 10);
    RunFor(1);
    // Halfway from 10 to 2 in time, but InQuad makes it 0.5 * 0.5 = 0.25 of the way: 10 - 8 * 0.25
    // = 8.
    EXPECT_NEAR(Height, 8, 1e-3);
    RunFor(2);
    EXPECT_EQ(Height, 3);
    EXPECT_THAT(Finished, testing::ElementsAre("Fall"));
}

TEST_F(AnimatorTest, ALoopGoesOnUntilItsObjectIsDeactivated) {
    Time::SetScale(0);
    Trophy->IsUnscaled = true;
    Trophy->Play("Rise");
    RunFor(2.25);
    // 2.25 s is a quarter into the third round: 4 * 0.25 = 1.
    EXPECT_NEAR(Height, 1, 1e-3);
    EXPECT_TRUE(Trophy->IsPlaying("Rise"));

    Trophy->Object().SetActive(false);
    EXPECT_FALSE(Trophy->IsPlaying());
    EXPECT_THAT(Finished, testing::IsEmpty());
}

}  // namespace
