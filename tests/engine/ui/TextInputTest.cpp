/*
 * Types into a text field through the engine's input and checks its text, what its label shows and
 * the order of its events. Edit builds the field and taps its hint, so typing can start as soon as
 * it returns.
 */
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/window/Clipboard.h"

namespace {

using testing::ElementsAre;

class TextInputTest : public UiTest {
protected:
    TextInput& Edit(bool isMultiLine = false) {
        SceneObject& object = AddBox("Field", {0, 0, 200, 60});
        auto& field = object.Add<TextInput>(isMultiLine);
        field.TextLabel = AddBox("Text", {0, 0, 200, 60}, &object).Add<Label>();
        field.Placeholder = AddBox("Hint", {0, 0, 200, 60}, &object).Add<Label>("Name");
        field.OnSubmit.Add([this](const std::string& text) { Heard.push_back("submit " + text); });
        field.OnEndEdit.Add([this](const std::string& text) { Heard.push_back("end " + text); });
        Tap("Name");
        return field;
    }

    void PressKeys(std::initializer_list<Key> keys) {
        for (const Key key : keys) PressKey(key);
    }
};

TEST_F(TextInputTest, KeysEditWholeCharacters) {
    const TextInput& field = Edit(true);
    Type("añ😀<b>");
    EXPECT_FALSE(IsVisible("Name"));
    // Backspace at the start does nothing, Delete removes the ñ and the second Backspace the
    // emoji, each in one go despite their several bytes. That leaves "a<b>" and a new line.
    PressKeys({Key::Home, Key::Backspace, Key::Right, Key::Delete, Key::Right, Key::Backspace, Key::End, Key::Enter});
    Clipboard::SetText("x\r\ny");
    // Pasting turns the Windows line break into a single one; Up then puts the caret behind the x,
    // where "!" goes.
    PressKeys({Key::Paste, Key::Up});
    Type("!");
    EXPECT_EQ(field.Text(), "a<b>\nx!\ny");
    // The tag is shown as typed, not taken as markup.
    EXPECT_TRUE(IsVisible(field.Text()));
}

TEST_F(TextInputTest, TheContentTypeKeepsWhatIsTypedAndTheLimitCutsIt) {
    // A limit of 0 means none. The emoji counts as more than one towards the limit of 3, so it is
    // dropped whole, and the "c" after it too. A password shows one dot per character, not per
    // byte.
    const struct {
        ContentType content;
        int limit;
        std::string typed;
        std::string shown;
    } cases[] = {
        {ContentType::Integer, 0, "1e3", "1e3"},     {ContentType::Integer, 0, "0x10", "0x10"},
        {ContentType::Integer, 0, "1 000", "1 000"}, {ContentType::Decimal, 0, "NaN", "NaN"},
        {ContentType::Decimal, 0, "1,5", "1,5"},     {ContentType::Email, 0, "a b@c@d", "a b@c@d"},
        {ContentType::Password, 0, "añ", "••"},      {ContentType::Standard, 0, "a\nb", "a b"},
        {ContentType::Standard, 3, "ab😀c", "ab"},
    };
    TextInput& field = Edit();
    for (const auto& c : cases) {
        field.SetText("");
        field.SetContent(c.content);
        field.SetCharacterLimit(c.limit);
        Type(c.typed);
        EXPECT_EQ(field.TextLabel->Text(), c.shown);
    }
}

TEST_F(TextInputTest, EditEndsOnEnterOnBackAndBeforeTheTapThatLeavesIt) {
    AddButton("Save", {0, 100, 100, 50});
    Edit();
    Type("Ann");
    Tap("Save");
    // Nothing is being edited now, so the text stays "Ann", as the later events show.
    Type("ignored");
    Tap("Field");
    PressKey(Key::Enter);
    Tap("Field");
    PressKey(Key::Back);
    EXPECT_FALSE(Input::WasPressed(Key::Back));
    EXPECT_THAT(Heard, ElementsAre("end Ann", "Save", "submit Ann", "end Ann", "end Ann"));
}

TEST_F(TextInputTest, CaretStaysInViewInALongText) {
    const TextInput& field = Edit();
    Type(std::string(80, 'w'));
    // The text is far wider than the field, so it scrolls until the caret touches the right edge
    // at 200.
    EXPECT_NEAR(Canvas::ScreenRect(*Root->FindDescendant("Caret")).Max().X, 200, 0.1f);
    PressKey(Key::Home);
    EXPECT_NEAR(field.TextLabel->Scroll().X, 0, 0.01f);
}

}  // namespace
