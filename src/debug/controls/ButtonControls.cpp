/*
 * Fills a row with ready-made kit controls and connects the caller's handlers to them. The handles
 * are empty until Setup has run, so it comes before any other use of a control. The variants with
 * an icon or a repeated action build on ButtonControl::Setup and then add their own part.
 */
#include "debug/controls/ButtonControls.h"

namespace TessoraCore::DebugSystem::Controls {

void ButtonControl::Setup(std::string name, Handler<> onClick) {
    Button = Kit::AddSecondaryButton(Object(), std::move(name), std::move(onClick));
    LabelText = Kit::CaptionOf(*Button);

    // Some of these captions are whole sentences.
    TextStyle style = LabelText->Style();
    style.Wraps = true;
    style.Size = 14;
    style.MinSize = 11;
    LabelText->SetStyle(style);
}

void ButtonControlWithImage::Setup(std::string name, Handler<> onClick, Sprite sprite) {
    ButtonControl::Setup(std::move(name), std::move(onClick));
    // The icon is a child of the button, so the button has to exist first.
    Image = Kit::AddIcon(Button->Object(), "down", Kit::Colors::Accent, 18);
    if (sprite) ChangeSprite(std::move(sprite));
}

void RepeatButtonControl::Setup(std::string name, Handler<> pressed) {
    // The button gets no click handler, because OnFrame runs the action while the button is held.
    // The number of calls therefore follows the frame rate.
    ButtonControl::Setup(std::move(name), nullptr);
    _pressedAction = std::move(pressed);
}

void RepeatButtonControl::OnFrame() {
    if (Button->State() == ControlState::Pressed) _pressedAction();
}

void DualButtonControl::Setup(std::string leftButtonText, Handler<> leftButtonAction, std::string rightButtonText,
                              Handler<> rightButtonAction) {
    // Both controls sit on this same object and add their buttons to its row, so the left one must
    // be set up first.
    LeftButton = Object().Add<ButtonControl>();
    LeftButton->Setup(std::move(leftButtonText), std::move(leftButtonAction));
    RightButton = Object().Add<ButtonControl>();
    RightButton->Setup(std::move(rightButtonText), std::move(rightButtonAction));
}

void ToggleControl::Setup(std::string name, bool value, Handler<bool> onValueChanged, bool invokeOnSetup) {
    Toggle = Kit::AddSwitchRow(Object(), std::move(name), value);
    Toggle->Object().Get<RowLayout>().Edit().Padding = {};
    Kit::Stretch(Toggle->Object());
    LabelText = Kit::CaptionOf(*Toggle);
    Toggle->OnValueChanged.Add(onValueChanged);
    // The handler is called directly, since the switch was created with its value already set.
    if (invokeOnSetup) onValueChanged(value);
}

void DropdownControl::Setup(std::vector<std::string> options, Handler<int> onValueSelected, int defaultIndex) {
    _dropdown = Kit::AddDropdown(Object(), std::move(options));
    // Listening starts before the default is set, or a default other than the first option would
    // go unreported.
    _dropdown->OnValueChanged.Add(std::move(onValueSelected));
    _dropdown->SetValue(defaultIndex);
}

}  // namespace TessoraCore::DebugSystem::Controls
