// The top bar's way into the mini store.
#pragma once

#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "screens/topbar/TopBarCovers.h"

namespace EuchreGame::UI {

class MoreGamesButtonController final : public Component {
public:
    static constexpr std::string_view LocationName = "TOP_HUD_MORE_GAMES";

    /// The mini store lies over the whole bar.
    void SetButtonForMoreGamesInteractable(bool state) const { TopBarCovers::Set(*this, !state); }

    Handle<Button> button;
    /// Shows the next promoted app.
    Handle<Image> icon;

private:
    void OnStart() override { InitializeMoreGames(); }

    void InitializeMoreGames();
    void OpenMiniStore();
    void OnMiniStoreClosed();
};

}  // namespace EuchreGame::UI
