/*
 * Runs the end of a hand as a chain of timed routines and callbacks. The finish event bans the
 * footer and starts a routine that resets the labels, waits, shows the window and, after an
 * interstitial, offers Continue. Showing the window also starts the stars, points, glitter and
 * title side by side; the points rely on the winner and scores that DisplayWinner stores
 * beforehand. Continue cancels the tweens, hides the window and asks for a second interstitial,
 * whose callback lifts the ban and starts the next hand.
 */
#include "screens/results/FinishRoundWindow.h"

#include <string>

#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsMessages.h"
#include "framework/distractions/IUserDistractions.h"
#include "framework/modules/Services.h"
#include "game/GameController.h"
#include "screens/analytics/EuchreAnalytics.h"
#include "table/animation/AnimationHelper.h"
#include "table/sounds/Sounds.h"

namespace EuchreGame::UI {

using AnimationHelper::AnimationConfig;
using TessoraCore::Services;

namespace {

// Counted in star intervals, not in seconds. Trick n is handled after n intervals, so with five
// tricks the points follow two intervals after the last one.
constexpr float StarsBeforePoints = 7;
constexpr float BounceSeconds = 0.1f;
constexpr float FlightSeconds = 0.45f;
// A full flip takes two of these, 0.8 seconds: one to turn the label edge-on and one to turn it
// back.
constexpr float HalfFlipSeconds = 0.4f;
constexpr double GlitterDelaySeconds = 0.8;
constexpr double TitleDelaySeconds = 0.5;
constexpr Vec3 TitleBounceScale{1.2f, 1.2f, 1};

std::string AsGain(int points) {
    return "+" + std::to_string(points);
}

// Recurses because the tweens run on labels and stars further down the tree, not on the window's
// own object.
void CancelTweensWithin(const SceneObject& object) {
    Tween::CancelAll(object);
    for (const SceneObject* child : object.Children()) CancelTweensWithin(*child);
}

}  // namespace

void FinishRoundWindow::OnStart() {
    Window::OnStart();
    // Recorded once, before any flight has moved the labels, because ResetAnimations returns to
    // these positions for every hand.
    m_ScoreUsOriginalPosition = scoreUs->Box().AnchoredPosition();
    m_ScoreThemOriginalPosition = scoreThem->Box().AnchoredPosition();
    m_DummyScoreUsOriginalPosition = m_DummyScoreUsBezier->Box().AnchoredPosition();
    m_DummyScoreThemOriginalPosition = m_DummyScoreThemBezier->Box().AnchoredPosition();
    GameEvents().OnFinishRound.Add(this, &FinishRoundWindow::OnFinishRound);
    AnimationHelper::AddListenerWithBounce(*continueButton, {this, &FinishRoundWindow::OnPressContinue},
                                           {this, &FinishRoundWindow::DisableInput});
}

void FinishRoundWindow::OnFinishRound(const IGame& game) {
    WindowAds::BanFooter(_finishRoundBan);
    Services::Mediator()->Send(TessoraCore::Analytics::RoundFinished("Default", game.GetScore(TeamType::Us)));
    // The routine outlives this call, so it shares ownership of the game instead of keeping the
    // reference. The game must therefore already be held by a shared_ptr.
    StartRoutine(DisplayWindowRoutine(game.shared_from_this()));
    m_TopHud.Set(true);  // until the window has gone, which its backdrop tells
}

Task<> FinishRoundWindow::DisplayWindowRoutine(std::shared_ptr<const IGame> game) {
    DisableInput();
    ResetAnimations();
    co_await WaitSeconds(AnimationConfig().Finish_Round_Window_Show_Delay);
    ShowWindow(*game);
    // OnShow turns the button on, so it is turned off again here. Otherwise Continue could be
    // pressed before OfferContinue allows it.
    DisableInput();
    co_await WaitSeconds(AnimationConfig().Finish_Round_Disabled_Continue_Button_Delay);
    WindowAds::ShowInterstitial(InterstitialShowEvent::EndRoundBeforeResults,
                                {this, &FinishRoundWindow::OfferContinue});
}

void FinishRoundWindow::ShowWindow(const IGame& game) {
    EuchreAnalytics::Instance().EventScreenChange(AppScreen::EndRound);
    Sounds::Instance()->PlayEndRound();
    Show();
    DisplayWinner(game);
}

void FinishRoundWindow::OnFinishShowing() {
    WindowAds::ShowMrec(*m_MrecRectTransformReference);
}

void FinishRoundWindow::OfferContinue() {
    // When all players are AI nobody is there to press the button, so the window presses it for
    // itself.
    if (configs->AreAllAi()) return OnPressContinue();
    EnableInput();
}

void FinishRoundWindow::OnPressContinue() {
    // This is reached from the interstitial's callback as well as from the button, so the window
    // may have been dismissed in the meantime.
    if (IsDismissed()) return;
    EuchreGameEvents::Instance()->CloseFinishRoundWindowEvent();
    WindowAds::HideMrec();
    // A flight or flip that is still under way would otherwise keep moving labels that
    // ResetAnimations puts back for the next hand.
    CancelTweensWithin(Object());
    Hide();
    Services::UserDistractions()->DistractUser();
    WindowAds::ShowInterstitial(InterstitialShowEvent::EndRoundAfterResults,
                                {this, &FinishRoundWindow::AfterContinueInterstitial});
}

// The footer ban ends in either case, but a window that was dismissed while the interstitial ran
// must not start another hand.
void FinishRoundWindow::AfterContinueInterstitial() {
    WindowAds::UnbanFooter(_finishRoundBan);
    if (!IsDismissed()) GameController::Instance()->StartNewRoundFromFinishRound();
}

// Covers a window that goes away without passing through Continue: the ban is lifted here too, and
// the result of that decides whether the MREC is hidden.
void FinishRoundWindow::OnDismissed() {
    if (WindowAds::UnbanFooter(_finishRoundBan)) WindowAds::HideMrec();
}

void FinishRoundWindow::DisplayWinner(const IGame& game) {
    const Round& round = game.CurrentRound();
    // Set before the routines start, since the choice of the flying label and of the total that
    // flips both depend on it.
    m_DidPlayerWin = round.Winner == TeamType::Us;
    const int points = round.GetScore(TeamType::Us);
    EuchreAnalytics::Instance().SendRound(GameEvent::Finish, points);
    EuchreAnalytics::Instance().SendRound(m_DidPlayerWin ? GameEvent::Win : GameEvent::Lose, points);

    // Both rows go through the same tricks at the same pace and differ only in their seats, so a
    // trick lights a star in one row at most.
    StartRoutine(starsThem.EnableStars(round.Tricks(), {Seat::Left, Seat::Right}));
    StartRoutine(starsUs.EnableStars(round.Tricks(), {Seat::Top, Seat::Bottom}));
    // Has to come before DisplayRoundScore, which puts the stored numbers on the labels.
    CalculateScores(round, game);
    StartRoutine(DisplayRoundScore());
    StartRoutine(EnableParticles(m_DidPlayerWin));

    win->Object().SetActive(m_DidPlayerWin);
    winMask->SetActive(m_DidPlayerWin);
    lose->Object().SetActive(!m_DidPlayerWin);
    loseMask->SetActive(!m_DidPlayerWin);
    StartRoutine(BounceTitleRotine());
}

// Glitter loops until it is stopped, so a lost hand has to switch off what an earlier win may have
// left running.
Task<> FinishRoundWindow::EnableParticles(bool isWin) {
    co_await WaitSeconds(GlitterDelaySeconds);
    if (isWin) {
        EnableGlitter();
    } else {
        DisableGlitter();
    }
}

void FinishRoundWindow::EnableGlitter() const {
    for (const Handle<UiParticles>& glitter : glitterParticles) glitter->Play();
}

void FinishRoundWindow::DisableGlitter() const {
    for (const Handle<UiParticles>& glitter : glitterParticles) {
        glitter->Clear();
        glitter->Stop();
    }
}

// Bounces both titles without asking who won, since DisplayWinner leaves just one of them active.
Task<> FinishRoundWindow::BounceTitleRotine() {
    co_await WaitSeconds(TitleDelaySeconds);
    AnimationHelper::BounceUp(win->Object(), TitleBounceScale, BounceSeconds);
    AnimationHelper::BounceUp(lose->Object(), TitleBounceScale, BounceSeconds);
}

// The game's total already includes this hand, so the old total is found by subtraction: a total
// of 7 after a hand worth 2 gives 5. The window shows 5 first and swaps it for 7 during the flip.
void FinishRoundWindow::CalculateScores(const Round& round, const IGame& game) {
    m_CalculatedRoundScoreUs = round.GetScore(TeamType::Us);
    m_CalculatedRoundScoreThem = round.GetScore(TeamType::Them);
    m_TotalScoreAfterRoundUs = game.GetScore(TeamType::Us);
    m_TotalScoreAfterRoundThem = game.GetScore(TeamType::Them);
    m_ScoreBeforeApplyingAdditionUs = m_TotalScoreAfterRoundUs - m_CalculatedRoundScoreUs;
    m_ScoreBeforeApplyingAdditionThem = m_TotalScoreAfterRoundThem - m_CalculatedRoundScoreThem;
}

Task<> FinishRoundWindow::DisplayRoundScore() {
    for (const Handle<Label>& label : {currentScoreUs, currentScoreThem, scoreUs, scoreThem}) label->SetText({});
    // The flyers get their text early but stay unseen, as ResetAnimations has disabled them.
    // MoveCurrentRoundScoresToTotalScores enables the one that flies.
    m_DummyScoreUsBezier->SetText(AsGain(m_CalculatedRoundScoreUs));
    m_DummyScoreThemBezier->SetText(AsGain(m_CalculatedRoundScoreThem));
    co_await WaitSeconds(StarsBeforePoints * AnimationConfig().EndRoundPopup_StarAppearInterleave);

    AnimationHelper::BounceUp(currentScoreUs->Object(), _targetScaleText, BounceSeconds);
    currentScoreUs->SetText(AsGain(m_CalculatedRoundScoreUs));
    AnimationHelper::BounceUp(currentScoreThem->Object(), _targetScaleText, BounceSeconds);
    currentScoreThem->SetText(AsGain(m_CalculatedRoundScoreThem));
    co_await WaitSeconds(AnimationConfig().DelayTimeForFinalScoreShowOnEndRoundPopup);

    DisplayScores();
    MoveCurrentRoundScoresToTotalScores();
}

// These are the totals from before the hand; Rotate90MoreAndSwapText replaces them.
void FinishRoundWindow::DisplayScores() const {
    scoreUs->SetText(std::to_string(m_ScoreBeforeApplyingAdditionUs));
    scoreThem->SetText(std::to_string(m_ScoreBeforeApplyingAdditionThem));
    AnimationHelper::BounceUp(scoreThem->Object(), _targetScaleText, BounceSeconds);
    AnimationHelper::BounceUp(scoreUs->Object(), _targetScaleText, BounceSeconds);
}

void FinishRoundWindow::MoveCurrentRoundScoresToTotalScores() {
    Label& flyer = m_DidPlayerWin ? *m_DummyScoreUsBezier : *m_DummyScoreThemBezier;
    // World positions can be used here because the window is on screen by now.
    const Vec3 start = (m_DidPlayerWin ? currentScoreUs : currentScoreThem)->Pose().Position();
    const Vec3 bend = (m_DidPlayerWin ? m_TargetUsBezierTransform : m_TargetThemBezierTransform)->Pose().Position();
    flyer.SetEnabled(true);
    // The bend serves as both inner control points, so the curve is pulled towards it without
    // reaching it: halfway along, the bend weighs 3/4 and each end 1/8.
    AnimationHelper::BezierMove(flyer.Object(), {{start, bend, bend, WinnersTotal().Pose().Position()}}, FlightSeconds,
                                {this, &FinishRoundWindow::OnFinishMoveRoundScoreToTotalScore});
}

void FinishRoundWindow::OnFinishMoveRoundScoreToTotalScore() {
    SetStateOfDummyScores(false);
    Tween::RotateLocal(WinnersTotal(), {0, 90, 0}, HalfFlipSeconds)
        .OnComplete(this, &FinishRoundWindow::Rotate90MoreAndSwapText);
}

// At 90 degrees the label is edge-on and cannot be read, so the text changes unnoticed before the
// label turns back to zero. Both totals are written, although only the winner's flips.
void FinishRoundWindow::Rotate90MoreAndSwapText() const {
    scoreThem->SetText(std::to_string(m_TotalScoreAfterRoundThem));
    scoreUs->SetText(std::to_string(m_TotalScoreAfterRoundUs));
    Tween::RotateLocal(WinnersTotal(), {}, HalfFlipSeconds);
}

void FinishRoundWindow::SetStateOfDummyScores(bool state) const {
    m_DummyScoreUsBezier->SetEnabled(state);
    m_DummyScoreThemBezier->SetEnabled(state);
}

// Undoes what the last hand's flight and flip changed. A flip that Continue cut short can leave a
// total turned partway, so the rotation is reset along with the positions.
void FinishRoundWindow::ResetAnimations() const {
    SetStateOfDummyScores(false);
    scoreUs->Box().SetAnchoredPosition(m_ScoreUsOriginalPosition);
    scoreThem->Box().SetAnchoredPosition(m_ScoreThemOriginalPosition);
    m_DummyScoreUsBezier->Box().SetAnchoredPosition(m_DummyScoreUsOriginalPosition);
    m_DummyScoreThemBezier->Box().SetAnchoredPosition(m_DummyScoreThemOriginalPosition);
    scoreUs->Pose().SetLocalRotation({});
    scoreThem->Pose().SetLocalRotation({});
}

}  // namespace EuchreGame::UI
