// A menu row with a switch whose knob slides, also while the game is paused.
#pragma once

#include "engine/ui/controls/Toggle.h"
#include "kit/Controls.h"
#include "screens/menus/panel/UiRows.h"

namespace EuchreGame::UI {

class UiToggle final : public UiLabel {
public:
    Handle<::Toggle> Toggle;
    Handle<Image> Background;
    Handle<Image> Circle;

    float AnimationTime = 0.12f;
    Color BackgroundColorOff = Kit::SwitchFace::OffColor;
    Color BackgroundColorOn = Kit::SwitchFace::OnColor;
    Vec2 CirclePositionOff = Kit::SwitchFace::OffPosition;
    Vec2 CirclePositionOn = Kit::SwitchFace::OnPosition;

    /// The toggle's handlers hear of a change only with `invokeAction`. The knob slides either way.
    void SetDefaultValue(bool value, bool invokeAction);

private:
    void OnStart() override;
    void SetState(bool state);
};

}  // namespace EuchreGame::UI
