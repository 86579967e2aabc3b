/*
 * Plays the introduction as one sequence, first for the team at the top and bottom, then for the
 * one at the left and right. A setup works out where the labels go, blocks the buttons, puts the
 * parts back to their starting look and builds the sequence, whose last callback tidies up and
 * frees the buttons. The labels and the flying scores move in tweens of their own, which the
 * sequence starts but does not wait for, so its delays must leave them enough time. A `Slide` for
 * each seat links the label's tween to changes of the screen.
 */
#include "table/animation/StartGameElementsAnimation.h"

#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/DeviceNotchUtility.h"
#include "core/utilities/screen/OrientationManager.h"

namespace EuchreGame {

using TessoraCore::SafeArea::Notch::DeviceNotchUtility;

namespace {

constexpr float Middle = 0.5f;
// Counted from the moment the labels set off. They need 0.5 seconds, so the score rests for
// another 0.3 after they arrive.
constexpr float ScoreRestSeconds = 0.8f;
constexpr float ScoreScaleInBar = 0.4f;
constexpr float FadeOutSeconds = 0.35f;
constexpr float FadeInSeconds = 0.2f;

/// The coordinate of a label's anchor along which it slides.
float& SlidingPart(Seat seat, Vec2& anchor) {
    // Gives out a reference, so that callers can write this one coordinate and leave the other as
    // it is. For `Seat::Top` that is `Y`, for `Seat::Left` it is `X`.
    return seat == Seat::Top || seat == Seat::Bottom ? anchor.Y : anchor.X;
}

}  // namespace

void StartGameElementsAnimation::OnCreate() {
    // A change of screen runs only this step, so the introduction goes on from where it is instead
    // of starting again.
    OrientationManager::OnScreenChanged().Add(this, &StartGameElementsAnimation::SetTargetOffsetsBasedOnOrientation);
}

Task<> StartGameElementsAnimation::RestartOnceLaidOut() {
    // Gives the layout two frames to settle before the positions are worked out once more, after
    // `OnEnable` has done so a first time.
    co_await WaitFrames(2);
    SetUpAndRestart();
}

void StartGameElementsAnimation::SetUpAndRestart() {
    SetTargetOffsetsBasedOnOrientation();
    PositionTransformInMiddleOfTable();
    RestartAnimation();
}

void StartGameElementsAnimation::SetTargetOffsetsBasedOnOrientation() {
    if (DeviceNotchUtility::HasTopNotch()) {
        const Vec2 anchor{Middle, m_NotchAdjustHeightOfAnchorDummyLabels};
        // Both corners get the same anchor, so the score hangs on a single point: half the width,
        // and 0.5175 of the height by default. Without a notch the anchors stay as they are.
        m_PlayerDummyScore->Box().SetAnchors(anchor, anchor);
        m_EnemyDummyScore->Box().SetAnchors(anchor, anchor);
    }
    for (const Seat seat : EnumValues<Seat>) {
        AnchorOrientationView& label = LabelOf(seat);
        Slide& slide = SlideOf(seat);
        slide.TargetOffset =
            SlidingPart(seat, DeviceData::IsPortrait() ? label.originalPortraitOffset : label.originalLandscapeOffset);
        // Sends a label that is already under way to its new end. For a label that has not
        // started, the stored offset is enough, as its tween reads it later.
        slide.Animation.Retarget(slide.TargetOffset);
    }
}

void StartGameElementsAnimation::PositionTransformInMiddleOfTable() {
    m_PlayerDummyScore->Box().SetAnchoredPosition({});
    m_EnemyDummyScore->Box().SetAnchoredPosition({});
}

void StartGameElementsAnimation::RestartAnimation() {
    // Comes before the reset, so the listeners hear of the block before the parts change. The
    // matching release is in the last callback of `DoAnimation`.
    SetUIButtonsInteractableStateTo(false);
    ResetAnimation();
    DoAnimation();
}

void StartGameElementsAnimation::SetUIButtonsInteractableStateTo(bool state) {
    OnUIButtonsInteractableStateChanged.Raise(state);
}

void StartGameElementsAnimation::ResetAnimation() {
    ResetTeam(TeamType::Us);
    ResetTeam(TeamType::Them);
}

void StartGameElementsAnimation::ResetTeam(TeamType team) {
    const TeamParts parts = PartsOf(team);
    // Only the first team's score is visible at the start; the other one is activated by its own
    // zoom when its turn comes.
    parts.Label.SetActive(team == TeamType::Us);
    // In a full setup this runs after `PositionTransformInMiddleOfTable`, so it decides where both
    // scores start. The one value serves both teams.
    parts.Label.Box().SetAnchoredPosition(m_OriginalPlayerDummyScorePosition);
    parts.Label.Pose().SetLocalScale(Vec3::All(m_StartingScale));
    // Undoes the fade to 0 with which an earlier play ended.
    parts.Group.Get<UiGroup>().SetAlpha(1);
    for (const Handle<SceneObject>& score : parts.Scores) score->SetActive(false);
    for (const Seat seat : parts.Seats) {
        SlidingPart(seat, LabelOf(seat).offsetPortrait) = Middle;
        // A label has no size until it slides out, so it needs no switching on or off.
        LabelOf(seat).Pose().SetLocalScale({});
    }
}

void StartGameElementsAnimation::DoAnimation() {
    TweenSequence sequence(Object());
    IntroduceTeam(TeamType::Us, sequence);
    IntroduceTeam(TeamType::Them, sequence);
    // Appended after both teams' steps, so it runs once, when the second team's score has faded
    // out.
    sequence.AppendCallback([this] {
        // The labels went to the middle in the portrait layout even if they slid back in the other.
        for (const Seat seat : EnumValues<Seat>) {
            SlidingPart(seat, LabelOf(seat).offsetPortrait) = SlidingPart(seat, LabelOf(seat).originalPortraitOffset);
        }
        Object().SetActive(false);
        SetUIButtonsInteractableStateTo(true);
    });
}

// With the default values a team takes 2 seconds of zoom, 0.1 of delay, 0.8 of rest, 0.3 of flight
// and 0.35 of fading, 3.55 in all. The second team starts when that time is over.
void StartGameElementsAnimation::IntroduceTeam(TeamType team, TweenSequence& sequence) {
    ZoomInOutLabel(sequence, PartsOf(team).Label);
    sequence.AppendDelay(DELAY_FOR_TOP_BOTTOM_LABELS_TO_START_MOVING).AppendCallback([this, team] {
        for (const Seat seat : PartsOf(team).Seats) MoveAndScaleLabel(seat);
    });
    sequence.AppendDelay(ScoreRestSeconds).AppendCallback([this, team] { MoveAndScaleScore(team); });
    // Equal to the flight time of 0.3 seconds, so the fade begins as the score reaches the bar.
    // Changing one of the two without the other would fade the score too early or leave it
    // waiting.
    sequence.AppendDelay(DELAY_START_MOVING_TOP_SCORES);
    DoFadeInFadeOutAnimation(team, sequence);
}

void StartGameElementsAnimation::ZoomInOutLabel(TweenSequence& sequence, SceneObject& labelObject) {
    const auto zoom = [&](float scale, float seconds) {
        return Tween::Scale(labelObject, Vec3::All(scale), seconds).SetEase(m_ScaleInOutTweenType);
    };
    // Activated from within the sequence and not while it is being built, or the second team's
    // score would show during the first team's part.
    sequence.AppendCallback({&labelObject, [&labelObject] { labelObject.SetActive(true); }});
    // By default the score grows from 0.3 to 1.3 in one second, and shrinks to 1 in the next.
    sequence.Append(zoom(m_TargetBigScale, m_TimeToReachBigScale));
    sequence.Append(zoom(m_TargetScale, m_TimeToReachSmallScale));
}

void StartGameElementsAnimation::MoveAndScaleLabel(Seat seat) {
    AnchorOrientationView& label = LabelOf(seat);
    // Asks for the orientation at each step, so after a turn of the device the slide goes on
    // writing to the layout that is now in use. The seat is captured by value because the tween
    // outlives this call.
    const auto moveLabel = [&label, seat](float value) {
        SlidingPart(seat, DeviceData::IsPortrait() ? label.offsetPortrait : label.offsetLandscape) = value;
    };
    Slide& slide = SlideOf(seat);
    Tween::Scale(label.Object(), Vec3::All(1), TIME_FOR_LABELS_TO_REACH_POSITION).SetEase(m_ScaleLabelTweenType);
    // Stored so that `SetTargetOffsetsBasedOnOrientation` can redirect it while it runs.
    slide.Animation =
        Tween::Value(label.Object(), Middle, slide.TargetOffset, TIME_FOR_LABELS_TO_REACH_POSITION, moveLabel)
            .SetEase(m_MoveLabelTweenType);
}

void StartGameElementsAnimation::MoveAndScaleScore(TeamType team) const {
    const TeamParts parts = PartsOf(team);
    // The target's position is read when the flight starts, not when the sequence is built, so a
    // layout change before that is taken into account.
    Tween::Move(parts.Label, parts.Target.Pose().Position(), TIME_TO_MOVE_SCORE_TO_TOP).SetEase(m_MoveScaleTweenType);
    Tween::Scale(parts.Label, Vec3::All(ScoreScaleInBar), TIME_TO_MOVE_SCORE_TO_TOP).SetEase(m_MoveScaleTweenType);
}

void StartGameElementsAnimation::DoFadeInFadeOutAnimation(TeamType team, TweenSequence& sequence) {
    sequence.AppendCallback([this, team] {
        for (const Handle<SceneObject>& score : PartsOf(team).Scores) {
            // Adds a group where the score has none, as the fade needs one, and clears its alpha
            // before the activation so that the score does not flash up.
            auto* group = score->Find<UiGroup>();
            (group ? *group : score->Add<UiGroup>()).SetAlpha(0);
            score->SetActive(true);
        }
    });
    sequence.Append(Tween::FadeGroup(PartsOf(team).Group, 0, FadeOutSeconds));
    sequence.AppendCallback([this, team] {
        PartsOf(team).Group.SetActive(false);
        // These fades are not part of the sequence: the next team's zoom, or the end of the
        // introduction, follows without waiting for them.
        for (const Handle<SceneObject>& score : PartsOf(team).Scores) Tween::FadeGroup(*score, 1, FadeInSeconds);
    });
}

// The result refers to scene objects and to this component's own lists, so the callbacks capture
// the team and ask again instead of keeping it.
StartGameElementsAnimation::TeamParts StartGameElementsAnimation::PartsOf(TeamType team) const {
    if (team == TeamType::Us) {
        return {*m_PlayerDummyScore,
                m_PlayerDummyCanvasGroup->Object(),
                *m_PlayerScoreTargetRectTransform,
                m_PlayerScoresObjects,
                {Seat::Top, Seat::Bottom}};
    }
    return {*m_EnemyDummyScore,
            m_EnemyDummyCanvasGroup->Object(),
            *m_OpponentScoreTargetRectTransform,
            m_EnemyScoreObjects,
            {Seat::Left, Seat::Right}};
}

AnchorOrientationView& StartGameElementsAnimation::LabelOf(Seat seat) const {
    // The order must match the numeric values of `Seat`, here bottom, left, top, right from 0 to
    // 3. `SlideOf` uses the same index, and `at` throws for one outside the array.
    const std::array labels{&m_BottomLabelAnchorOrientationView, &m_LeftLabelAnchorOrientationView,
                            &m_TopLabelAnchorOrientationView, &m_RightLabelAnchorOrientationView};
    return **labels.at(static_cast<std::size_t>(seat));
}

}  // namespace EuchreGame
