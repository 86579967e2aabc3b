// The popup that plays the system's tracking prompt inside the development environment.
#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"

namespace Tessora::Modules::ATT {

class EditorAttPopupView final : public Component {
public:
    /// The popup's template.
    static void Build(SceneObject& root);

    Event<> OnAllowTracking;
    Event<> OnDenyTracking;

    Handle<Button> _allowTrackingButton;
    Handle<Button> _denyTrackButton;

private:
    void OnStart() override;
};

}  // namespace Tessora::Modules::ATT
