// Adapts the consent screen to the device and to the user's region.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

namespace EuchreGame::UI {

/// It sits on the consent panel, so that the backgrounds go when the panel does.
class ConsentScreenArranger final : public Component {
public:
    /// For the region of the consent platform.
    Handle<SceneObject> _background;
    Handle<SceneObject> _backgroundDark;
    Handle<SceneObject> _optOutParent;
    Handle<SceneObject> _optInParent;
    int optOutParentTabletOffset = 60;
    Handle<Canvas> _consentViewCanvasScaler;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
};

}  // namespace EuchreGame::UI
