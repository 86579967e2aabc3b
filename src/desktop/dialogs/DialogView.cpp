/*
 * Builds the whole view of one dialog from top to bottom: title, message, added content, footnote,
 * buttons. The message's height is settled only once everything is in place, because it depends on
 * a finished layout. Last, a text field among the content, if there is one, gets the keyboard.
 */
#include "desktop/dialogs/DialogView.h"

#include <algorithm>

#include "base/text/Unicode.h"
#include "kit/KeyTrap.h"
#include "kit/Surfaces.h"

namespace Desktop {
namespace {

/// Of the screen's height. A longer message scrolls.
constexpr float TallestMessage = 0.45f;
constexpr int LongestCaptionInLine = 14;

// Rich text is switched off so that tags in the text appear as typed.
void AddPlainText(SceneObject& parent, const std::string& text, Kit::TextRole role) {
    TextStyle style = Kit::StyleOf(role, TextAlign::Center);
    style.IsRich = false;
    Kit::AddText(parent, text, role).SetStyle(style);
}

ScrollView& AddMessage(SceneObject& panel, const std::string& message) {
    ScrollView& list = Kit::AddScrollList(panel, 0, {.Bottom = 4});
    list.Settings.IsElastic = false;
    AddPlainText(*list.Content, message, Kit::TextRole::Body);
    return list;
}

/// Two short ones share a line, with the primary one on the right.
void AddButtons(SceneObject& panel, const std::vector<DialogButton>& buttons) {
    const auto isShort = [](const DialogButton& button) { return Utf16Length(button.Text) <= LongestCaptionInLine; };
    // Three buttons, or one caption over 14 UTF-16 units, make a column instead.
    const bool isLine = buttons.size() == 2 && std::ranges::all_of(buttons, isShort);
    SceneObject& stack = isLine ? Kit::AddLine(panel, "Buttons") : Kit::AddColumn(panel, "Buttons");
    for (const DialogButton& button : buttons) {
        const auto add = stack.ChildCount() == 0 ? Kit::AddPrimaryButton : Kit::AddSecondaryButton;
        add(stack, button.Text, button.OnTap);
    }
    // The primary button was added first; moving it last turns "OK, Cancel" into "Cancel, OK".
    if (isLine) stack.Child(0).SetAsLastSibling();
}

// Must run after the content is added, or there is no field to find. Submitting the text does what
// the primary button does, so that button's action must be set, as it is once DialogQueue has
// wrapped it.
void BeginTyping(const SceneObject& panel, const Dialog& dialog) {
    auto* field = panel.FindBelow<TextInput>();
    if (!field) return;
    if (!dialog.Buttons.empty()) {
        field->OnSubmit.Add([accept = dialog.Buttons.front().OnTap](const std::string&) { accept(); });
    }
    field->BeginEdit();
}

}  // namespace

SceneObject& BuildDialogView(const Dialog& dialog) {
    SceneObject& root = SceneObject::Create("System dialog");
    root.KeepAcrossScenes();
    Kit::MakeCanvas(root, Kit::Layers::SystemDialogs);
    root.Add<Kit::KeyTrap>(dialog.OnBack);

    SceneObject& panel = Kit::AddDialog(root, "");
    if (!dialog.Title.empty()) AddPlainText(panel, dialog.Title, Kit::TextRole::Title);
    const ScrollView* message = dialog.Message.empty() ? nullptr : &AddMessage(panel, dialog.Message);
    if (dialog.AddContent) dialog.AddContent(panel);
    if (!dialog.Footnote.empty()) AddPlainText(panel, dialog.Footnote, Kit::TextRole::Caption);
    AddButtons(panel, dialog.Buttons);

    if (message) {
        // Brings the layout up to date, so that the sizes read below are real.
        Canvas::RefreshAll();
        const float room = root.Box().Size().Y * TallestMessage;
        // With a root 2000 high the limit is 900: a message of 300 keeps its height, and one of
        // 1500 gets 900 and scrolls.
        Kit::FixHeight(message->Object(), std::min(message->Content->Box().Size().Y, room));
    }
    BeginTyping(panel, dialog);
    return root;
}

}  // namespace Desktop
