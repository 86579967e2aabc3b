// The introduction of a new game: each team's score appears in the middle, sends out its seats' labels, and flies to
// the top bar.
#pragma once

#include <array>
#include <vector>

#include "base/Event.h"
#include "engine/tween/TweenSequence.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/controls/Button.h"
#include "rules/Seat.h"
#include "table/orientation/OrientationViews.h"

namespace EuchreGame {

/// Plays whenever its object is activated, and deactivates it at the end. A restart does not cancel a running play.
class StartGameElementsAnimation final : public Component {
public:
    static constexpr float DELAY_FOR_TOP_BOTTOM_LABELS_TO_START_MOVING = 0.1f;
    static constexpr float TIME_FOR_LABELS_TO_REACH_POSITION = 0.5f;
    static constexpr float DELAY_START_MOVING_TOP_SCORES = 0.3f;
    static constexpr float TIME_TO_MOVE_SCORE_TO_TOP = 0.3f;

    void RestartAnimation();
    void ResetAnimation();
    void DoAnimation();
    /// Also redirects the labels that are on their way.
    void SetTargetOffsetsBasedOnOrientation();
    void PositionTransformInMiddleOfTable();
    void SetUIButtonsInteractableStateTo(bool state);

    Handle<SceneObject> m_PlayerDummyScore;
    Handle<SceneObject> m_EnemyDummyScore;
    Handle<UiGroup> m_PlayerDummyCanvasGroup;
    Handle<UiGroup> m_EnemyDummyCanvasGroup;
    /// The top bar's scores, which take the place of the two labels.
    std::vector<Handle<SceneObject>> m_PlayerScoresObjects;
    std::vector<Handle<SceneObject>> m_EnemyScoreObjects;
    Handle<SceneObject> m_PlayerScoreTargetRectTransform;
    Handle<SceneObject> m_OpponentScoreTargetRectTransform;
    Handle<AnchorOrientationView> m_TopLabelAnchorOrientationView;
    Handle<AnchorOrientationView> m_BottomLabelAnchorOrientationView;
    Handle<AnchorOrientationView> m_LeftLabelAnchorOrientationView;
    Handle<AnchorOrientationView> m_RightLabelAnchorOrientationView;
    /// False as the introduction starts and true as it ends: the top bar waits for it.
    Event<bool> OnUIButtonsInteractableStateChanged;

    Ease m_ScaleInOutTweenType = Ease::OutCubic;
    Ease m_MoveScaleTweenType = Ease::InOutCubic;
    Ease m_MoveLabelTweenType = Ease::OutCubic;
    Ease m_ScaleLabelTweenType = Ease::OutBack;
    float m_TimeToReachBigScale = 1;
    float m_TimeToReachSmallScale = 1;
    float m_StartingScale = 0.3f;
    float m_TargetBigScale = 1.3f;
    float m_TargetScale = 1;
    float m_NotchAdjustHeightOfAnchorDummyLabels = 0.5175f;
    Vec2 m_OriginalPlayerDummyScorePosition;

protected:
    void OnCreate() override;
    void OnEnable() override { SetUpAndRestart(); }
    void OnStart() override { StartRoutine(RestartOnceLaidOut()); }

private:
    /// What one team's half of the introduction works on.
    struct TeamParts {
        SceneObject& Label;
        SceneObject& Group;
        SceneObject& Target;
        const std::vector<Handle<SceneObject>>& Scores;
        std::array<Seat, 2> Seats;
    };

    struct Slide {
        float TargetOffset = 0;
        Tween Animation;
    };

    void SetUpAndRestart();
    Task<> RestartOnceLaidOut();

    TeamParts PartsOf(TeamType team) const;
    AnchorOrientationView& LabelOf(Seat seat) const;
    Slide& SlideOf(Seat seat) { return _slides.at(static_cast<std::size_t>(seat)); }

    void ResetTeam(TeamType team);
    void IntroduceTeam(TeamType team, TweenSequence& sequence);
    void ZoomInOutLabel(TweenSequence& sequence, SceneObject& labelObject);
    void MoveAndScaleLabel(Seat seat);
    void MoveAndScaleScore(TeamType team) const;
    void DoFadeInFadeOutAnimation(TeamType team, TweenSequence& sequence);

    std::array<Slide, 4> _slides;
};

}  // namespace EuchreGame
