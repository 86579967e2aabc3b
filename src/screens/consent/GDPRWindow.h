// Keeps the consent panel over the table until the game may start.
#pragma once

#include "engine/scene/Component.h"
#include "privacy/consent/ui/ConsentPanelView.h"

namespace EuchreGame::UI {

class GDPRWindow final : public Component {
public:
    Handle<Tessora::Modules::Consent::Ui::ConsentPanelView> consentPanel;
    /// Covers the scene until its first frame.
    Handle<SceneObject> foreground;

private:
    void OnStart() override;
    Task<> HidePanelAtTheGate();
};

}  // namespace EuchreGame::UI
