/*
 * Checks three animations by stepping the engine's clock and looking at the scene between the
 * steps: a button's bounce, the introduction of the teams, and the throws of the shuffle. The
 * first needs only a button, while the others load the shipped table and start the animation
 * themselves.
 */
#include <cmath>

#include "base/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "support/TableTest.h"
#include "table/animation/AnimationHelper.h"
#include "table/deal/DeckAnimation.h"

namespace EuchreGame {
namespace {

class AnimationsTest : public TableTest {
protected:
    std::string Calls;
};

TEST_F(AnimationsTest, AButtonActsAfterItsBounceAndKeepsItsColourThroughADoubleTap) {
    const Color gold = Color::Hex(0xF2B632);
    auto& image = SceneObject::Create("Button").Add<Image>(gold);
    auto& button = image.Object().Add<Button>();
    AnimationHelper::AddListenerWithBounce(button, [this] { Calls += "done "; }, [this] { Calls += "tap "; }, true);
    // With the game's time at a standstill, the bounce can only finish if it does not depend on
    // the time scale.
    Time::SetScale(0);

    button.OnClick.Raise();
    RunFor(0.1);
    EXPECT_NEAR(image.Pose().LocalScale().X, 0.9, 0.01);
    // The second tap comes 0.1 s after the first, while the button is still shrunk. At 0.15 s both
    // taps have been heard but neither action has run; by 0.35 s both have, so the second tap does
    // not cancel the first one's action.
    button.OnClick.Raise();
    RunFor(0.05);
    EXPECT_EQ(Calls, "tap tap ");
    RunFor(0.2);
    EXPECT_EQ(Calls, "tap tap done done ");
    EXPECT_EQ(image.Tint(), gold);
    EXPECT_EQ(image.Pose().LocalScale(), Vec3::All(1));
}

TEST_F(AnimationsTest, TheIntroductionBringsOutEachTeamInTurnAndEndsBeforeTheShuffle) {
    LoadScene();
    StartGameElementsAnimation& introduction = *Table.Introduction;
    // This object and the button are the test's own, hooked into the introduction to show when it
    // reveals scores and frees buttons.
    SceneObject& score = Table.GameCanvas->AddChild("Score");
    auto& button = Table.GameCanvas->AddChild("Button").Add<Button>();
    introduction.m_EnemyScoreObjects = {score};
    introduction.OnUIButtonsInteractableStateChanged.Add(&button,
                                                         [&button](bool state) { button.SetInteractable(state); });
    const AnchorOrientationView& top = *Table.Seats[Seat::Top].Label;
    const AnchorOrientationView& left = *Table.Seats[Seat::Left].Label;

    introduction.Object().SetActive(true);
    // Two seconds in, Top's label is in place while Left's still has no size. At 4.5 s both are
    // out and the introduction has switched itself off.
    RunFor(2);
    EXPECT_EQ(top.offsetPortrait, top.originalPortraitOffset);
    EXPECT_EQ(left.Pose().LocalScale(), Vec3());
    EXPECT_FALSE(score.IsActive());
    EXPECT_FALSE(button.IsInteractable());

    RunFor(2.5);
    EXPECT_FALSE(introduction.Object().IsActive());
    EXPECT_EQ(left.offsetPortrait, left.originalPortraitOffset);
    EXPECT_EQ(left.Pose().LocalScale(), Vec3::All(1));
    EXPECT_TRUE(score.IsActive());
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(AnimationsTest, TheShufflesThrowsComeFromTheGeneratorThatDeals) {
    LoadScene();
    Table.Shuffle->Object().SetActive(true);
    auto& shuffle = Table.Shuffle->Object().Get<ShuffleHorizontally>();
    const float farthest = shuffle.rightPosition->Pose().LocalPosition().X;

    // The first card goes left and as short as may be, the second right and as far as may be.
    Random::Shared().Script({0.2, 0, 0.7, 1});
    // Each card uses up two of the scripted numbers, side and then distance: 0.2 and 0 send the
    // first card left by half the farthest throw, 0.7 and 1 send the second right by all of it.
    // The script must be set before this call.
    shuffle.Play();
    float reached[2] = {};
    for (double played = 0; played < shuffle.GetLength(); played += 1.0 / 60) {
        RunFrames();
        for (int card = 0; card < 2; ++card) {
            const float x = shuffle.GetCard(card).Pose().LocalPosition().X;
            // Compares sizes but keeps the sign, so the farthest point is remembered with its side
            // even after the card has come back.
            if (std::abs(x) > std::abs(reached[card])) reached[card] = x;
        }
    }
    EXPECT_NEAR(reached[0], -farthest / 2, 0.01);
    EXPECT_NEAR(reached[1], farthest, 0.01);
}

}  // namespace
}  // namespace EuchreGame
