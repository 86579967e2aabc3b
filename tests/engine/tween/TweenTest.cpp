/*
 * Steps the engine by known times and compares a card with values worked out by hand. RunFor and
 * RunFrames move the clock, and the frame counts fit 60 frames to the second. Start and completion
 * handlers append to Notes, so its order shows what ran. Many checks fall halfway through a tween,
 * where a wrong start value or direction shows.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.X, arg.Y, arg.Z);
    return (arg - Vec3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}).Length() < 1e-3f;
}

class TweenTest : public EngineTest {
protected:
    void OnEngineStarted() override { Card = SceneObject::Create("Card"); }

    Handler<> Note(std::string text) {
        return [this, text] { Notes.push_back(text); };
    }
    Vec3 Position() const { return Card->Pose().Position(); }

    Handle<SceneObject> Card;
    std::vector<std::string> Notes;
};

TEST(Ease, CurvesHaveTheirUsualShapes) {
    using enum Ease;
    // Values are rounded to four decimals, hence the tolerance: InCubic at a quarter is 0.015625.
    // The Back curves leave the range 0 to 1, and OutBack mirrors InBack: 1 - (-0.0641) = 1.0641.
    const struct {
        Ease ease;
        float atQuarter;
        float atThreeQuarters;
    } cases[] = {
        {Linear, 0.25f, 0.75f},         {InQuad, 0.0625f, 0.5625f},   {OutQuad, 0.4375f, 0.9375f},
        {InOutQuad, 0.125f, 0.875f},    {InCubic, 0.0156f, 0.4219f},  {OutCubic, 0.5781f, 0.9844f},
        {InOutCubic, 0.0625f, 0.9375f}, {OutQuart, 0.6836f, 0.9961f}, {OutCirc, 0.6614f, 0.9682f},
        {InSine, 0.0761f, 0.6173f},     {InBack, -0.0641f, 0.1826f},  {OutBack, 0.8174f, 1.0641f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Eased(c.ease, 0.25f), c.atQuarter, 1e-4) << EnumName(c.ease);
        EXPECT_NEAR(Eased(c.ease, 0.75f), c.atThreeQuarters, 1e-4) << EnumName(c.ease);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween move =
        Tween::Move(*Card, {0.3f, 0, 0}, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    RunFor(0.25);
    // Moved while the delay still runs: the start is read at 0.5 s as 10.3, so at 1 s the card is
    // halfway to 0.3, at 5.3. Being inactive does not stop the tween.
    Card->Pose().SetPosition({10.3f, 0, 0});
    Card->SetActive(false);
    EXPECT_THAT(Notes, IsEmpty());

    RunFor(0.75);
    EXPECT_THAT(Position(), IsAt(5.3, 0, 0));
    RunFrames(29);
    EXPECT_TRUE(move.IsRunning());
    RunFrames();
    EXPECT_EQ(Position().X, 0.3f);
    EXPECT_THAT(Notes, ElementsAre("start", "end"));
    EXPECT_FALSE(move.IsRunning());
}

TEST_F(TweenTest, WithGameTimeHeldOnlyUnscaledAndInstantTweensAct) {
    Time::SetScale(0);
    // Even with a duration of 0 the move waits for a frame, so the position is unchanged right
    // after the call.
    Tween::Move(*Card, {1, 0, 0}, 0);
    Tween::Scale(*Card, Vec3::All(3), 1).SetUnscaled().SetEase(Ease::InQuad);
    Tween::Timer(*Card, 0.1f).OnStart(Note("held"));
    EXPECT_THAT(Position(), IsAt(0, 0, 0));
    RunFor(0.5);

    EXPECT_THAT(Position(), IsAt(1, 0, 0));
    EXPECT_THAT(Card->Pose().LocalScale(), IsAt(1.5, 1.5, 1.5));
    EXPECT_THAT(Notes, IsEmpty());
}

TEST_F(TweenTest, ADelayedTweenTakesOverWhereAnEarlierOneEnds) {
    Tween::Scale(*Card, Vec3::All(0), 0.1f);
    // Starts from the 0 that the first tween leaves and is at 1 halfway to 2; a start read at
    // creation would give 1.5.
    Tween::Scale(*Card, Vec3::All(2), 0.1f).SetDelay(0.1f);
    RunFor(0.15);
    EXPECT_THAT(Card->Pose().LocalScale(), IsAt(1, 1, 1));
}

TEST_F(TweenTest, RepeatsAndRetargets) {
    float looped = 0;
    float bounced = 0;
    float redirected = 0;
    Tween::Value(*Card, 0, 4, 1, [&](float value) { looped = value; }).Loop();
    Tween::Value(*Card, 0, 4, 1, [&](float value) { bounced = value; }).PingPong();
    const Tween slide = Tween::Value(*Card, 0, 4, 1, [&](float value) { redirected = value; });
    RunFor(0.5);
    slide.Retarget(8.0f);
    EXPECT_THROW(slide.Retarget(Vec2()), std::invalid_argument);
    RunFor(0.75);

    // At 1.25 s the loop is a quarter into its second round, at 1, and the ping-pong a quarter
    // into its way back, at 3.
    EXPECT_NEAR(looped, 1, 1e-3);
    EXPECT_NEAR(bounced, 3, 1e-3);
    EXPECT_EQ(redirected, 8);
    // The endless tweens hold references to the locals, so the engine quits before these go out of
    // scope.
    Quit();
}

TEST_F(TweenTest, RotatesTheShorterWayAndSpinsTheWholeWay) {
    Card->Pose().SetLocalEuler({0, 0, 350});
    // From 350 to 30 is 40 degrees through 0, so halfway is 10; the long way round would give 190.
    Tween::RotateLocal(*Card, {0, 0, 30}, 1);
    SceneObject& faceDown = SceneObject::Create("Face down");
    faceDown.Pose().SetEuler({0, 180, 0});
    // Half of 900 is 450, a full turn and 90 degrees. The up axis ends at -X because the turn is
    // about the fixed Z axis; about the card's own flipped axis it would end at +X.
    Tween::Spin(faceDown, {0, 0, 1}, 900, 1);
    RunFor(0.5);

    EXPECT_THAT(Card->Pose().LocalEuler(), IsAt(0, 0, 10));
    EXPECT_THAT(faceDown.Pose().Rotation() * Vec3(0, 1, 0), IsAt(-1, 0, 0));
}

TEST_F(TweenTest, FollowsCurvesAndCanLeaveTheDepthAlone) {
    // Two cubic curves share the second, so 0.25 s is the middle of the first: x = (3 * 2 + 2) / 8
    // = 1 and y = (3 * 4 + 3 * 4) / 8 = 3.
    Tween::MoveAlong(*Card, {{{0, 0}, {0, 4}, {2, 4}, {2, 0}}, {{2, 0}, {2, 0}, {5, 5}, {5, 5}}}, 1);
    RunFor(0.25);
    EXPECT_THAT(Position(), IsAt(1, 3, 0));
    RunFor(0.75);

    Tween::MoveLocalXy(*Card, {7, 5}, 1);
    RunFor(0.25);
    Card->Pose().SetPosition({0, 0, -2});
    RunFor(0.25);
    EXPECT_THAT(Position(), IsAt(6, 5, -2));
}

TEST_F(TweenTest, TintsAndFadesSpritesImagesAndGroups) {
    EXPECT_THROW(Tween::Tint(*Card, Color::Black(), 1), EmptyHandle);
    auto& sprite = Card->Add<SpriteRenderer>();
    auto& image = Card->AddChild("Image").Add<Image>();
    auto& doomed = Card->AddChild("Doomed").Add<Image>();
    auto& group = Card->Add<UiGroup>();
    image.SetTint({1, 0, 0, 0.5f});
    Tween::Tint(*Card, Color::Black(), 1);
    Tween::Tint(doomed.Object(), Color::Black(), 1);
    // Reaches the child image too, whose alpha goes from 0.5 to 0.25, while the tint of the card
    // leaves that child red.
    Tween::FadeAll(*Card, 0, 1);
    Tween::FadeGroup(*Card, 0.5f, 1);
    doomed.Destroy();
    RunFor(0.5);

    EXPECT_NEAR(sprite.Tint().R, 0.5, 1e-3);
    EXPECT_NEAR(sprite.Tint().A, 0.5, 1e-3);
    EXPECT_EQ(image.Tint().R, 1);
    EXPECT_NEAR(image.Tint().A, 0.25, 1e-3);
    EXPECT_NEAR(group.Alpha(), 0.75, 1e-3);
}

TEST_F(TweenTest, CancelledAndOrphanedTweensDoNotComplete) {
    SceneObject& other = SceneObject::Create("Other");
    SceneObject& doomed = SceneObject::Create("Doomed");
    Tween::Move(doomed, {1, 0, 0}, 0.1f).OnComplete(Note("orphaned"));
    Tween::Timer(*Card, 0.1f).OnComplete(Note("one")).Cancel();
    Tween::Timer(other, 0.1f).OnComplete(Note("by object"));
    // Due in the same frame as the "all" timer but made before it, so it cancels that one in time.
    // The timer it makes afterwards survives.
    Tween::Timer(*Card, 0.1f).OnComplete([this] {
        Tween::CancelAll();
        Tween::Timer(*Card, 0.1f).OnComplete(Note("made afterwards"));
    });
    Tween::Timer(*Card, 0.1f).OnComplete(Note("all"));
    Tween::CancelAll(other);
    doomed.Destroy();
    EXPECT_FALSE(Tween::IsAnyRunning(other));
    EXPECT_TRUE(Tween::IsAnyRunning(*Card));

    RunFor(1);
    EXPECT_THAT(Notes, ElementsAre("made afterwards"));
}

TEST_F(TweenTest, AStepThatThrowsEndsOnlyItsOwnTween) {
    // Throws on its first step and ends there, so six frames yield one error.
    Tween::Value(*Card, 0, 1, 1, [](float) { throw std::runtime_error("boom"); });
    Tween::Timer(*Card, 0.1f).OnComplete(Note("end"));
    RunFor(0.1);
    EXPECT_THAT(TakeUncaught(), SizeIs(1));
    EXPECT_THAT(Notes, ElementsAre("end"));
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurn) {
    TweenSequence sequence(*Card);
    sequence.Append(Tween::Move(*Card, {2, 0, 0}, 0.5f))
        .AppendDelay(0.5f)
        .AppendCallback(Note("rested"))
        .Append(Tween::Move(*Card, {2, 2, 0}, 0.5f).SetDelay(0.25f))
        .AppendCallback(Note("end"));
    RunFrames(59);
    EXPECT_THAT(Notes, IsEmpty());
    // Frame 90 is 1.5 s: the second move began at 1.25 s, after its own delay, and is halfway, at
    // y 1. Cancelling here keeps "end" out of the notes.
    RunFrames(31);
    sequence.Cancel();
    RunFor(1);

    EXPECT_THAT(Position(), IsAt(2, 1, 0));
    EXPECT_THAT(Notes, ElementsAre("rested"));
}

}  // namespace
