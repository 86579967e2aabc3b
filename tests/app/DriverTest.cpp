/*
 * Sends text commands to the driver and checks their effect on a small form. SetUp builds the form
 * anew for each test; its first button counts presses in Counted, and its second fails the test
 * when pressed. Commands are separated by line breaks, and Do returns a JSON answer that the tests
 * read for "dump" and "monkey".
 */
#include <algorithm>
#include <string>

#include "app/AppTest.h"
#include "drive/Driver.h"
#include "kit/Surfaces.h"

namespace {

/// A form of its own, so that these tests do not change with the app's screens.
class Driver : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SceneObject& canvas = SceneObject::Create("Form");
        Kit::MakeCanvas(canvas, 0);
        SceneObject& panel = Kit::AddDialog(canvas, "A form");
        Field = Kit::AddTextField(panel, "Name");
        Kit::AddPrimaryButton(panel, "Count me", [this] { ++Counted; });
        Kit::AddSecondaryButton(panel, "Delete my account", [] { ADD_FAILURE() << "the account was deleted"; });
        RunFrames();
    }

    Handle<TextInput> Field;
    int Counted = 0;
};

}  // namespace

TEST_F(Driver, TapsWhereItsDumpSaysThatAControlIs) {
    const Json items = Do("resize 900 1600\nuntil A form\ndump")["items"];
    const auto button = std::ranges::find_if(items, [](const Json& item) { return item["text"] == "Count me"; });
    ASSERT_NE(button, items.end());
    EXPECT_EQ((*button)["tappable"], true);
    const auto rect = (*button)["rect"].get<std::array<int, 4>>();
    // The rect is left, top, width and height, so {100, 200, 300, 80} gives the middle "250 240".
    const std::string middle = fmt::format("{} {}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);

    // Three of these count: the tap-at, the press with its release, and the tap by label. The drag
    // ends away from the button and adds nothing.
    Do(fmt::format("tap-at {0}\npress {0}\nrelease\ndrag {0} 1 1\ntap Count me", middle));
    EXPECT_EQ(Counted, 3);

    // Both spaces must survive typing, and backspace removes just the exclamation mark.
    Do("tap Field\ntype two  words!\nkey backspace\npause\nwait 5\nresume");
    EXPECT_EQ(Field->Text(), "two  words");
}

TEST_F(Driver, AMalformedCommandFails) {
    for (const char* line : {"fly", "wait", "wait -1", "wait NaN", "wait 1 2", "tap-at 5", "key F13", "resize 0 9",
                             "monkey 1.5", "type", "until Godot", "shot /no/such/folder/a.png"}) {
        EXPECT_THROW(Do(line), InvalidOperation) << line;
    }
}

TEST_F(Driver, TheMonkeyTapsAllButWhatIsMeantToDoHarm) {
    EXPECT_EQ(Do("monkey 150")["actions"], 150);
    EXPECT_GT(Counted, 10);
    EXPECT_FALSE(Running().IsInBackground());
}
