/*
 * Taps, drags and presses keys on controls placed at known pixels and checks what their handlers
 * add to Heard. Game time is held at 0 by the fixture, so whatever moves or fades here does so
 * without it. Positions count from the bottom left of the screen.
 */
#include "engine/ui/Image.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace {

using testing::ElementsAre;
using ControlsTest = UiTest;

TEST_F(ControlsTest, ButtonShowsItsStateWhileTimeStandsStill) {
    Button& button = AddButton("Go", {0, 0, 100, 100});
    const auto& image = button.Object().Add<Image>();
    Input::PressPointer({50, 50});
    RunFrames();
    EXPECT_EQ(image.Shade(), button.Shades.Pressed);

    // Disabled between press and release, so the release must not count as a click.
    button.SetInteractable(false);
    Input::ReleasePointer({50, 50});
    RunFor(0.2);
    EXPECT_EQ(image.Shade(), button.Shades.Disabled);
    EXPECT_TRUE(Heard.empty());

    button.SetInteractable(true);
    button.Object().SetActive(false);
    // Switching the object off and on shows the normal shade at once, with no frame run in
    // between.
    button.Object().SetActive(true);
    EXPECT_EQ(image.Shade(), button.Shades.Normal);
}

TEST_F(ControlsTest, ToggleAndSliderReportOnlyChanges) {
    auto& toggle = AddBox("Sound", {0, 0, 100, 50}).Add<Toggle>();
    toggle.OnValueChanged.Add([this](bool isOn) { Heard.emplace_back(isOn ? "on" : "off"); });
    Tap("Sound");
    toggle.SetOn(true);
    toggle.SetOnSilently(false);

    auto& slider = AddBox("Speed", {100, 100, 200, 50}).Add<Slider>(1.0f, 3.0f, true);
    slider.OnValueChanged.Add([this](float value) { Heard.push_back(std::to_string(static_cast<int>(value))); });
    // The slider spans x 100 to 300 for values 1 to 3. Pressing at 110 gives 1.1, which snaps to
    // the current 1 and reports nothing; 390 lies past the end and is held at 3.
    Drag({110, 120}, {390, 120});
    TapAt({105, 120});
    EXPECT_THAT(Heard, ElementsAre("on", "2", "3", "1"));
}

TEST_F(ControlsTest, DropdownScrollsToAnOptionAndClosesWithoutPassingOnTapOrBack) {
    AddButton("Behind", {0, 700, 400, 100});
    auto& dropdown = AddBox("Choice", {0, 10, 200, 40}).Add<Dropdown>();
    dropdown.BuildRow = [](SceneObject& row, const std::string& option, bool) { row.Add<Label>(option); };
    dropdown.SetOptions({"a", "b", "c", "d", "e", "f", "g", "h", "i"});
    dropdown.OnValueChanged.Add([this](int index) { Heard.push_back(std::to_string(index)); });

    Tap("Choice");
    EXPECT_FALSE(IsVisible("i"));
    Tap("i");
    Tap("Choice");
    // Reopening shows the chosen last row straight away, though it was out of sight at the first
    // opening.
    EXPECT_TRUE(IsVisible("i"));
    // Lands on the "Behind" button, which must stay unheard: the tap is used up by closing the
    // list.
    TapAt({200, 750});
    EXPECT_FALSE(dropdown.IsOpen());

    Tap("Choice");
    PressKey(Key::Back);
    EXPECT_FALSE(dropdown.IsOpen());
    EXPECT_FALSE(Input::WasPressed(Key::Back));
    EXPECT_THAT(Heard, ElementsAre("8"));
}

TEST_F(ControlsTest, OnlyTheLinkOfALabelIsTapped) {
    SceneObject& text = AddBox("Text", {0, 0, 400, 20});
    text.Add<Label>("<link=terms>Terms</link> and more");
    text.Add<LinkTaps>().OnTapped.Add([this](const std::string& id) { Heard.push_back(id); });
    // Hits the plain text after the link, so nothing is reported.
    TapAt({70, 12});
    TapAt({10, 12});
    EXPECT_THAT(Heard, ElementsAre("terms"));
}

}  // namespace
