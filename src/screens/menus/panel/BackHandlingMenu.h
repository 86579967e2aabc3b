// A page that decides what the title bar's back button does while it is shown.
#pragma once

#include "screens/menus/panel/UiMenu.h"

namespace EuchreGame::UI {

class BackHandlingMenu : public UiMenu {
public:
    /// Leaves the page, unless overridden.
    virtual void CheckBackButton();

protected:
    void OnEnable() override;
    /// However the page goes, the button is handed back: left without an action, it would trap the next page.
    void OnDisable() override;
};

}  // namespace EuchreGame::UI
