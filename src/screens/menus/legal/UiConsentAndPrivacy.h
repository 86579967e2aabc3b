// A page with two screens behind its default one. Back leaves such a screen first, and the page second.
#pragma once

#include "screens/menus/panel/BackHandlingMenu.h"

namespace EuchreGame::UI {

class UiConsentAndPrivacy final : public BackHandlingMenu {
public:
    Handle<SceneObject> defaultScreen;
    Handle<SceneObject> enterZipCode;
    Handle<SceneObject> sellData;

    void GoToDefault() const { ShowOnly(defaultScreen); }
    void GoToZipCode() const { ShowOnly(enterZipCode); }
    void GoToSellData() const { ShowOnly(sellData); }

    void CheckBackButton() override;

private:
    void OnEnable() override;
    void OnFrame() override;

    void ShowOnly(const Handle<SceneObject>& shown) const;
};

}  // namespace EuchreGame::UI
