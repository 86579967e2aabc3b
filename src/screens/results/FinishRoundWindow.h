// Closes every hand that does not end the game: who took which trick, and what that does to the totals.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "screens/results/FinishRoundStars.h"
#include "screens/windows/Window.h"
#include "screens/windows/WindowAds.h"

namespace EuchreGame::UI {

/// Keeps the footer away from the end of the hand until the interstitial after Continue is over, and only then lets
/// the next hand start.
class FinishRoundWindow final : public Window {
public:
    std::shared_ptr<const Configurations> configs;
    Handle<Button> continueButton;
    Handle<Label> win;
    Handle<Label> lose;
    Handle<SceneObject> winMask;
    Handle<SceneObject> loseMask;
    FinishRoundStars starsUs;
    FinishRoundStars starsThem;
    /// The game's totals.
    Handle<Label> scoreUs;
    Handle<Label> scoreThem;
    /// The hand's points.
    Handle<Label> currentScoreUs;
    Handle<Label> currentScoreThem;
    /// Carry the hand's points to the totals, on a curve that bends towards the targets.
    Handle<Label> m_DummyScoreUsBezier;
    Handle<Label> m_DummyScoreThemBezier;
    Handle<SceneObject> m_TargetUsBezierTransform;
    Handle<SceneObject> m_TargetThemBezierTransform;
    std::vector<Handle<UiParticles>> glitterParticles;
    Handle<SceneObject> m_MrecRectTransformReference;

private:
    void OnStart() override;
    void OnShow() override { EnableInput(); }
    void OnFinishShowing() override;
    void OnDismissed() override;

    void OnFinishRound(const IGame& game);
    Task<> DisplayWindowRoutine(std::shared_ptr<const IGame> game);
    void ShowWindow(const IGame& game);
    void OfferContinue();
    void OnPressContinue();
    void AfterContinueInterstitial();

    void EnableInput() const { continueButton->SetInteractable(true); }
    void DisableInput() const { continueButton->SetInteractable(false); }

    void DisplayWinner(const IGame& game);
    Task<> EnableParticles(bool isWin);
    void EnableGlitter() const;
    void DisableGlitter() const;
    Task<> BounceTitleRotine();

    void CalculateScores(const Round& round, const IGame& game);
    Task<> DisplayRoundScore();
    void DisplayScores() const;
    void MoveCurrentRoundScoresToTotalScores();
    void OnFinishMoveRoundScoreToTotalScore();
    void Rotate90MoreAndSwapText() const;
    void SetStateOfDummyScores(bool state) const;
    SceneObject& WinnersTotal() const { return (m_DidPlayerWin ? scoreUs : scoreThem)->Object(); }
    void ResetAnimations() const;

    AdVisibilityBan _finishRoundBan{"Finish Round"};
    Vec3 _targetScaleText{1.3f, 1.3f, 1};

    // All anchored: the world positions of a hidden window's parts collapse into one point.
    Vec2 m_ScoreUsOriginalPosition;
    Vec2 m_ScoreThemOriginalPosition;
    Vec2 m_DummyScoreUsOriginalPosition;
    Vec2 m_DummyScoreThemOriginalPosition;

    int m_CalculatedRoundScoreUs = 0;
    int m_CalculatedRoundScoreThem = 0;
    int m_TotalScoreAfterRoundUs = 0;
    int m_TotalScoreAfterRoundThem = 0;
    int m_ScoreBeforeApplyingAdditionUs = 0;
    int m_ScoreBeforeApplyingAdditionThem = 0;
    bool m_DidPlayerWin = false;
};

FinishRoundWindow& AddFinishRoundWindow(SceneObject& canvas, std::shared_ptr<const Configurations> configs,
                                        SceneObject& mrec);

}  // namespace EuchreGame::UI
