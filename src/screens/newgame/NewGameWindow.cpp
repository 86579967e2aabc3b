#include "screens/newgame/NewGameWindow.h"

#include "engine/time/Time.h"
#include "game/GameController.h"
#include "table/animation/AnimationHelper.h"

namespace EuchreGame::UI {
namespace {

constexpr double MrecDelaySeconds = 0.1;

}  // namespace

void NewGameWindow::OnCreate() {
    const Handler<> disable{this, &NewGameWindow::DisableButtons};
    AnimationHelper::AddListenerWithBounce(*newGame, {this, &NewGameWindow::OnNewGame}, disable,
                                           /*setIgnoreTimescale=*/true);
    AnimationHelper::AddListenerWithBounce(*cancel, {this, &NewGameWindow::OnCancel}, disable,
                                           /*setIgnoreTimescale=*/true);
}

void NewGameWindow::OnShow() {
    WindowAds::BanFooter(_newGameWindowBan);
    EnableButtons();
    StartRoutine(ShowMrecSoon());
    Time::SetScale(0);
}

void NewGameWindow::OnHide() {
    Time::SetScale(1);
}

void NewGameWindow::OnDismissed() {
    if (!WindowAds::UnbanFooter(_newGameWindowBan)) return;
    // It was up, and whatever closed it must not be left with a frozen table.
    WindowAds::HideMrec();
    Time::SetScale(1);
}

Task<> NewGameWindow::ShowMrecSoon() {
    co_await WaitRealSeconds(MrecDelaySeconds);
    WindowAds::ShowMrec(*m_MrecRectTransform);
}

void NewGameWindow::OnNewGame() {
    if (IsDismissed()) return;
    // Before the ad: one still wanted when it closes would come back for a frame, until the window's end hid it.
    WindowAds::HideMrec();
    WindowAds::ShowInterstitial(InterstitialShowEvent::NewGame, {this, &NewGameWindow::OnNewGameAfterInterstitial});
}

void NewGameWindow::OnNewGameAfterInterstitial() {
    // A game that started while the ad was up has closed this window, and is the one to play.
    if (IsDismissed()) return;
    GameController::Instance()->StartNewGame(true);
    HideNewGameWindow();
}

void NewGameWindow::OnCancel() {
    if (IsDismissed()) return;
    HideNewGameWindow();
}

void NewGameWindow::HideNewGameWindow() {
    WindowAds::UnbanFooter(_newGameWindowBan);
    Hide();
    WindowAds::HideMrec();
}

void NewGameWindow::SetButtonsInteractable(bool isInteractable) const {
    newGame->SetInteractable(isInteractable);
    cancel->SetInteractable(isInteractable);
}

}  // namespace EuchreGame::UI
