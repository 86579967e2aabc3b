// The page with the rules of the game.
#pragma once

#include "screens/menus/legal/RichTextDisplayer.h"
#include "screens/menus/panel/BackHandlingMenu.h"

namespace EuchreGame::UI {

class UiRules final : public BackHandlingMenu {
public:
    Handle<RichTextDisplayer> richTextDisplayer;

private:
    void OnCreate() override {
        BackHandlingMenu::OnCreate();
        richTextDisplayer->LoadText("help_english");
    }
};

}  // namespace EuchreGame::UI
