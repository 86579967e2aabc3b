/*
 * Runs the end of a game, from the finish event to the start of the next one. OnFinishGame bans
 * the footer ad and starts a routine that waits, shows the window and fills in scores and winner.
 * Continue is enabled once the window has finished showing; pressing it clears the ads and icons
 * away and starts a new game. If the window is dismissed in another way, OnDismissed does that
 * clearing instead, and the footer ban tells whether it is still due.
 */
#include "screens/results/FinishGameWindow.h"

#include <optional>
#include <string>

#include "framework/contracts/share/IShareManager.h"
#include "framework/modules/Services.h"
#include "game/GameController.h"
#include "rules/hooks/Wiring.h"
#include "screens/analytics/EuchreAnalytics.h"
#include "screens/promotion/IMoreGames.h"
#include "table/animation/AnimationHelper.h"
#include "table/sounds/Sounds.h"

namespace EuchreGame::UI {

using TessoraCore::Services;
using TessoraCore::Share::SharingApp;

void FinishGameWindow::OnStart() {
    Window::OnStart();
    GameEvents().OnFinishGame.Add(this, &FinishGameWindow::OnFinishGame);
    AnimationHelper::AddListenerWithBounce(*continueButton, {this, &FinishGameWindow::OnPressContinue},
                                           {this, &FinishGameWindow::DisableInput});
    // No handler disables these, so the player can share more than once.
    for (const Handle<Button>& button : share) {
        AnimationHelper::AddListenerWithBounce(*button, {this, &FinishGameWindow::OnShare});
    }
}

void FinishGameWindow::OnFinishGame(const IGame& game) {
    EuchreAnalytics::Instance().SendGameEndedInfoEvents(configs->StickToTheDealer, configs->CanadianLoner);
    WindowAds::BanFooter(_finishGameBan);
    // The routine outlives this call, so it takes shared ownership of the game; a plain reference
    // could dangle during the wait.
    StartRoutine(DisplayWindowRoutine(game.shared_from_this()));
    m_TopHud.Set(true);  // until the window has gone, which its backdrop tells
}

Task<> FinishGameWindow::DisplayWindowRoutine(std::shared_ptr<const IGame> game) {
    EuchreAnalytics::Instance().EventScreenChange(AppScreen::EndGame);
    SetCorrectAppIcon();
    co_await WaitSeconds(DelayToShow);

    Show();
    DisplayScores(*game);
    DisplayWinner(*game);
    // With nobody at the table to press the button, the game goes on by itself.
    if (configs->AreAllAi()) {
        OnPressContinue();
    } else {
        Wired<IMoreGames>().OpenIconsPanel();
    }
}

void FinishGameWindow::OnFinishShowing() {
    // Not earlier, so that a tap during the opening cannot skip the result.
    EnableInput();
    WindowAds::ShowMrec(*m_MrecReferenceRectTransform);
}

void FinishGameWindow::DisplayScores(const IGame& game) const {
    scoreUs->SetText(std::to_string(game.GetScore(TeamType::Us)));
    scoreThem->SetText(std::to_string(game.GetScore(TeamType::Them)));
}

void FinishGameWindow::DisplayWinner(const IGame& game) {
    // The window serves game after game, so the last scene is cleared before the delay that
    // precedes the new one.
    win->SetActive(false);
    lose->SetActive(false);
    // Any winner other than Them is shown as a victory.
    if (game.GetWinnerTeam() == TeamType::Them) {
        Sounds::Instance()->PlayDefeatGame();
        StartRoutine(PlayLoseAnimation());
        result->SetText(std::string(YouLoseTheGame));
    } else {
        Sounds::Instance()->PlayVictoryGame();
        StartRoutine(PlayWinAnimation());
        result->SetText(std::string(YouWinTheGame));
    }
}

Task<> FinishGameWindow::PlayWinAnimation() {
    co_await WaitSeconds(AnimationHelper::AnimationConfig().CupDelayTime);
    win->SetActive(true);
    winTrophyAnimator->Play(TrophyClip);
    winRaysAnimator->Play(RaysClip);
    particleWinSystem->Play();
}

Task<> FinishGameWindow::PlayLoseAnimation() {
    co_await WaitSeconds(AnimationHelper::AnimationConfig().CupDelayTime);
    lose->SetActive(true);
    loseAnimator->Play(LoseClip);
}

void FinishGameWindow::SetCorrectAppIcon() const {
    const std::optional<SharingApp> app = Services::ShareManager()->AppPriority();
    // Any app other than WhatsApp gets the other icon. Without an app the sprite stays as it was,
    // and the plain share button takes over.
    if (app) appIcon->SetSprite(app == SharingApp::whatsapp ? whatsappIcon : facebookIcon);
    SetSocialSharing(app.has_value());
    appIcon->Object().SetActive(app.has_value());
}

void FinishGameWindow::SetSocialSharing(bool socialSharing) const {
    m_SocialShare->SetActive(socialSharing);
    m_NormalShare->SetActive(!socialSharing);
}

void FinishGameWindow::OnShare() const {
    if (!IsDismissed()) Services::ShareManager()->Share();
}

void FinishGameWindow::OnPressContinue() {
    // The press arrives after the button's bounce, when the window may already have been
    // dismissed.
    if (IsDismissed()) return;
    Wired<IMoreGames>().CloseIconsPanel();
    WindowAds::HideMrec();
    // Lifted before the new game starts and the window hides, so an OnDismissed that follows finds
    // no ban and returns at once.
    WindowAds::UnbanFooter(_finishGameBan);
    GameController::Instance()->StartNewGame(false);
    Hide();
}

void FinishGameWindow::OnDismissed() {
    // A ban still in force means that Continue did not do the clearing.
    if (!WindowAds::UnbanFooter(_finishGameBan)) return;
    Wired<IMoreGames>().CloseIconsPanel();
    WindowAds::HideMrec();
}

}  // namespace EuchreGame::UI
