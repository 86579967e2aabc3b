// The kit's parts that are tapped or typed into. Each function adds one child to `parent`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/Toggle.h"
#include "kit/Content.h"

namespace Kit {

/// The one action that a window leads to. In a line, buttons share the width.
Button& AddPrimaryButton(SceneObject& parent, std::string text, Handler<> onClick = {});
Button& AddSecondaryButton(SceneObject& parent, std::string text, Handler<> onClick = {});
/// An icon alone, with a disc behind it while it is pressed.
Button& AddIconButton(SceneObject& parent, std::string name, std::string_view icon, Handler<> onClick = {});
/// Accent text alone, after an optional icon, as wide as it needs: for a title bar.
Button& AddFlatButton(SceneObject& parent, std::string text, std::string_view icon = {}, Handler<> onClick = {});

/// The first text on a button or a row.
Label& CaptionOf(const Component& control);

/// Makes an object a button whose whole content shows the pressed and the disabled state.
Button& MakeButton(SceneObject& object, Handler<> onClick = {});
/// For a control with no surface of its own: gives it one that shows only while it is pressed.
void HighlightWhenPressed(Control& control, RoundedShape shape);

/// A line of a list: an optional icon and a caption. What is added to it goes at its right end.
Label& AddRow(SceneObject& parent, std::string caption, std::string_view icon = {});
/// A row that leads somewhere, as the arrow that ends it says.
Button& AddLinkRow(SceneObject& parent, std::string caption, std::string_view icon = {}, Handler<> onClick = {});
/// A row that a tap anywhere switches.
Toggle& AddSwitchRow(SceneObject& parent, std::string caption, bool isOn = false);

/// A switch's look alone, for a component that moves the knob itself. It is made in the off state.
struct SwitchFace {
    static constexpr Color OffColor = Colors::Outline;
    static constexpr Color OnColor = Colors::Accent;
    static constexpr Vec2 OffPosition{-10, 0};
    static constexpr Vec2 OnPosition{10, 0};

    Handle<Image> Track;
    Handle<Image> Knob;
};
SwitchFace AddSwitchFace(SceneObject& parent);

TextInput& AddTextField(SceneObject& parent, std::string placeholder, int lineCount = 1);
Dropdown& AddDropdown(SceneObject& parent, std::vector<std::string> options);
Slider& AddSlider(SceneObject& parent, float min, float max, bool isWhole = false);

}  // namespace Kit
