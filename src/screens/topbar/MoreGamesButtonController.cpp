/*
 * Covers the top bar in the button's name from the press until the store reports its closing, so
 * the bar's buttons are out of reach for as long as the store is up.
 */
#include "screens/topbar/MoreGamesButtonController.h"

#include <string>

#include "rules/hooks/Wiring.h"
#include "screens/promotion/IMoreGames.h"
#include "table/animation/AnimationHelper.h"
#include "table/sounds/Sounds.h"

namespace EuchreGame::UI {

void MoreGamesButtonController::InitializeMoreGames() {
    AnimationHelper::AddListenerWithBounceSpecialForMiniStore(*button, *icon, {}, {}, /*setIgnoreTimescale=*/true);
    button->OnClick.Add(this, &MoreGamesButtonController::OpenMiniStore);
    Wired<IMoreGames>().RefreshIcon(*icon);
}

void MoreGamesButtonController::OpenMiniStore() {
    Sounds::Instance()->PlayButton();
    SetButtonForMoreGamesInteractable(false);
    Wired<IMoreGames>().OpenMiniStore(std::string(LocationName));
    // Added at each opening and removed at closing, so the handlers do not pile up when the store
    // is opened again.
    Wired<IMoreGames>().OnMiniStoreClose.Add(this, &MoreGamesButtonController::OnMiniStoreClosed);
}

void MoreGamesButtonController::OnMiniStoreClosed() {
    Wired<IMoreGames>().OnMiniStoreClose.Remove(this, &MoreGamesButtonController::OnMiniStoreClosed);
    SetButtonForMoreGamesInteractable(true);
}

}  // namespace EuchreGame::UI
