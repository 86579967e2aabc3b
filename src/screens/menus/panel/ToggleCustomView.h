// The look of a toggle that stands in a screen by itself: a marker that slides between two places.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"

namespace EuchreGame::UI {

/// Sits on the toggle's object. The toggle takes no tap while the marker slides, which it does on game time.
class ToggleCustomView final : public Component {
public:
    Vec3 posEnabled;
    Vec3 posDisabled;
    Sprite isOnSprite;
    Sprite isOffSprite;
    Handle<Image> markerBackground;
    Handle<Image> markerForeground;
    float time = 0.3f;

private:
    void OnCreate() override;
    void Slide(bool isOn);

    Handle<Toggle> _toggle;
};

}  // namespace EuchreGame::UI
