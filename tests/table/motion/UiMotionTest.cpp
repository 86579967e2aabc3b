/*
 * Drives a coin's movement, rotation and scale through simulated frames and checks where each one
 * ends, and that a motion with a delay outlives a stop. Both tests read the coin's pose after
 * stepping time, so the expected numbers follow from the speeds passed in.
 */
#include "support/EngineTest.h"
#include "table/indicators/CoinView.h"

namespace EuchreGame {
namespace {

class UiMotionTest : public EngineTest {
protected:
    static CoinView& AddCoin() { return SceneObject::Create("Coin").Add<CoinView>(); }
};

TEST_F(UiMotionTest, EachChannelEndsExactlyOnItsTarget) {
    CoinView& coin = AddCoin();
    UiMotion& motion = coin.Motion();
    const auto ends = std::make_shared<int>();
    motion.Movement.OnFinishMotion = motion.Rotation.OnFinishMotion = [ends] { ++*ends; };
    motion.MoveToWithZ({3, 4, 9}, 6, -1);
    motion.RotateLocalTo({0, 0, -90}, 180);
    motion.ScaleTo(Vec3::All(2), 6);

    RunFrames();
    EXPECT_NEAR(coin.Pose().Position().X, 0.3, 0.001) << "a tenth of the way";
    // At 180 degrees a second, one frame turns the coin by 3 degrees, and -3 reads back as 357.
    EXPECT_NEAR(coin.Pose().Euler().Z, 357, 0.01);
    RunFor(2);
    EXPECT_EQ(coin.Pose().Position(), (Vec3{3, 4, -1}));
    EXPECT_NEAR(coin.Pose().Euler().Z, 270, 0.01);
    EXPECT_EQ(coin.Pose().LocalScale(), Vec3::All(2));
    EXPECT_EQ(*ends, 2);
}

TEST_F(UiMotionTest, ADelayedMotionStartsEvenIfItWasStoppedMeanwhile) {
    CoinView& coin = AddCoin();
    UiMotionMovement& movement = coin.Motion().Movement;
    movement.IsConstant = true;
    movement.Execute(Vec3{10, 0, 0}, 2, 0.5f);
    movement.StopMotion();
    RunFor(0.5);
    EXPECT_EQ(coin.Pose().Position().X, 0);
    RunFor(1);
    // Speed 2 for the second after the half-second delay gives X = 2.
    EXPECT_NEAR(coin.Pose().Position().X, 2, 0.05);
}

}  // namespace
}  // namespace EuchreGame
