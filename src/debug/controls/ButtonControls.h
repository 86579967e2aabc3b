// The rows of a developer page that act when they are tapped.
#pragma once

#include <string>
#include <vector>

#include "debug/controls/Control.h"
#include "kit/Controls.h"

namespace TessoraCore::DebugSystem::Controls {

class ButtonControl : public Control {
public:
    void Setup(std::string name, Handler<> onClick);

    Handle<::Button> Button;
    Handle<Label> LabelText;
};

class ButtonControlWithImage final : public ButtonControl {
public:
    void Setup(std::string name, Handler<> onClick, Sprite sprite = {});
    void ChangeSprite(Sprite sprite) { Image->SetSprite(std::move(sprite)); }

    Handle<::Image> Image;
};

/// Acts on every frame for as long as it is held.
class RepeatButtonControl final : public ButtonControl {
public:
    void Setup(std::string name, Handler<> pressed);

private:
    void OnFrame() override;

    Handler<> _pressedAction;
};

class DualButtonControl final : public Control {
public:
    void Setup(std::string leftButtonText, Handler<> leftButtonAction, std::string rightButtonText,
               Handler<> rightButtonAction);

    Handle<ButtonControl> LeftButton;
    Handle<ButtonControl> RightButton;
};

class ToggleControl final : public Control {
public:
    void Setup(std::string name, bool value, Handler<bool> onValueChanged, bool invokeOnSetup = true);

    Handle<::Toggle> Toggle;
    Handle<Label> LabelText;
};

class DropdownControl final : public Control {
public:
    /// Starting on any option but the first is reported as a choice.
    void Setup(std::vector<std::string> options, Handler<int> onValueSelected, int defaultIndex = 0);
    void SelectOptionWithoutNotifying(int index) { _dropdown->SetValueSilently(index); }

private:
    Handle<Dropdown> _dropdown;
};

}  // namespace TessoraCore::DebugSystem::Controls
