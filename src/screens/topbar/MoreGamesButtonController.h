// The top bar's way into the mini store.
#pragma once

#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace EuchreGame::UI {

class MoreGamesButtonController final : public Component {
public:
    static constexpr std::string_view LocationName = "TOP_HUD_MORE_GAMES";

    void SetButtonForMoreGamesInteractable(bool state) const { button->SetInteractable(state); }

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
