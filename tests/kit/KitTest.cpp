/*
 * Builds pages and dialogs from the kit on each listed device and drives them as a finger would:
 * frames are run to lay things out, controls are tapped by their names or texts, and the results
 * are read back from the widgets. Both tests also measure the controls and take a picture whose
 * name ends in the device.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/ui/Inspection.h"
#include "kit/Surfaces.h"
#include "support/DesktopTest.h"
#include "support/Shot.h"

using namespace Kit;

namespace {

/// Every part of the kit, on each kind of device.
class Gallery : public DesktopTest, public testing::WithParamInterface<std::string> {
protected:
    // Restarts on the device of the current parameter, so it has to come before the test creates
    // anything of its own.
    SceneObject& OpenCanvas() {
        UseDevice(GetParam());
        Restart();
        return MakeCanvas(SceneObject::Create("Canvas"), Layers::ServicePages).Object();
    }

    // Needs a frame to have run after the last change to the layout. Bounds are divided by the
    // density: at density 3 a side of 132 gives 44 and just passes.
    void ExpectEveryControlIsEasyToTap() const {
        for (const ScreenItem& item : Inspection::Items()) {
            if (!item.IsControl) continue;
            const Vec2 size = item.Bounds.Size() / Screen::Density();
            EXPECT_GE(std::min(size.X, size.Y), 44) << item.Name;
            EXPECT_TRUE(Screen::SafeArea().Contains(item.Bounds.Max())) << item.Name;
        }
    }
};

TEST_P(Gallery, APageTakesTapsAndTyping) {
    SceneObject& list = *AddPage(OpenCanvas(), "Gallery").List->Content;
    AddText(list, "Plain, <b>bold</b>, <i>italic</i>, <u>underlined</u>, <color=#F2B632>gold</color> and ♠ ♥.");
    AddText(list, "A caption", TextRole::Caption);
    SceneObject& section = AddSection(list);
    const Toggle& sounds = AddSwitchRow(section, "Sounds");
    AddSwitchRow(section, "Highlights");
    AddSeparator(section);
    AddLinkRow(section, "Rules", "book");
    const TextInput& name = AddTextField(list, "Name");
    const Dropdown& suit = AddDropdown(list, {"Hearts", "Spades"});
    AddSlider(list, 0, 10).SetValue(4);
    AddProgressBar(list).SetFillAmount(0.7f);
    AddSpinner(list);
    SceneObject& buttons = AddLine(list, "Buttons");
    AddSecondaryButton(buttons, "Cancel");
    AddPrimaryButton(buttons, "Continue");
    AddPrimaryButton(list, "Disabled").SetInteractable(false);
    RunFrames();
    ExpectEveryControlIsEasyToTap();

    Tap("Sounds");
    // The closed dropdown shows its first option, so this tap opens it and the next one picks
    // index 1.
    Tap("Hearts");
    Tap("Spades");
    Tap("Field");
    Type("Zoë");
    RunFor(0.2);
    Shot("kit-page-" + GetParam());

    EXPECT_TRUE(sounds.IsOn());
    EXPECT_EQ(suit.Value(), 1);
    EXPECT_EQ(name.Text(), "Zoë");
    EXPECT_FALSE(CanTap("Disabled"));
}

TEST_P(Gallery, ADialogKeepsFingersFromWhatLiesBelow) {
    SceneObject& canvas = OpenCanvas();
    SceneObject::Create("Camera").Add<Camera>();
    SceneObject::Create("Cloth").Add<SpriteRenderer>(Sprite::Load("backgrounds/default-thumbnail"));
    for (int i = 0; i < 3; ++i) {
        const auto step = static_cast<float>(i);
        Transform& card =
            SceneObject::Create("Card").Add<SpriteRenderer>(Sprite::Load("cards/faces/classic/QH")).Pose();
        // The three cards stand at x -1.5, 0 and 1.5 and are turned by 0, 30 and 60.
        card.SetPosition({1.5f * (step - 1), 3.4f, -1});
        card.SetEuler({0, 30 * step, 8});
    }
    AddIconButton(canvas, "Settings", "settings").Box().Place({0, 0}, {Gap, Gap}, {TapSize, TapSize});
    RunFrames();
    // Shows that the button can be reached before the dialog opens, so the later refusal is the
    // dialog's doing.
    EXPECT_TRUE(CanTap("Settings"));

    SceneObject& dialog = AddDialog(canvas, "New game", "The game in progress will be lost. Start a new one?");
    AddEmblem(dialog, "cards").SetSiblingIndex(0);
    SceneObject& buttons = AddLine(dialog, "Buttons");
    AddSecondaryButton(buttons, "Cancel");
    AddPrimaryButton(buttons, "Start");
    RunFrames();
    Shot("kit-dialog-" + GetParam());

    EXPECT_FALSE(CanTap("Settings"));
    EXPECT_TRUE(CanTap("Start"));
    ExpectEveryControlIsEasyToTap();
}

INSTANTIATE_TEST_SUITE_P(Devices, Gallery, testing::Values("phone-notch", "tablet"));

}  // namespace
