/*
 * Builds the contact form from top to bottom and stores handles to its parts in the form
 * component, which works through them later. The page and its scroll view come first, then the
 * inputs and the actions in the scrolled column, and last the panel that is shown after sending.
 * That panel hangs on the form's own object, outside the scrolled column, so locking the column's
 * controls leaves its close button usable.
 */
#include "engagement/support/form/ContactFormLayout.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engagement/support/screens/SupportParts.h"

namespace Zendesk::UI {

using Kit::TextRole;

namespace {

constexpr float CaptionGap = 6;
constexpr int MessageLines = 6;
// Limits in characters: this one for inputs of a single line, the next for inputs of several.
constexpr int LongestLine = 254;
constexpr int LongestMessage = 5000;

/// Not translated: the support account sorts tickets by these texts.
std::vector<std::string> Categories() {
    // The order matters too: the form picks its default by position, counted from 0.
    return {"Ads",       "Game, Report a problem", "Game, Rules and scoring", "Game, Other question", "Privacy",
            "Suggestion"};
}

SceneObject& AddCaptioned(SceneObject& parent, std::string_view captionKey) {
    SceneObject& container = Kit::AddColumn(parent, "Container", CaptionGap);
    Kit::AddText(container, Localized(captionKey), TextRole::Caption);
    return container;
}

Label& AddNote(SceneObject& parent, std::string text) {
    Label& note = Kit::AddText(parent, std::move(text), TextRole::Caption);
    note.SetTint(Kit::Colors::Danger);
    return note;
}

/// Its texts are those of the key, and of the key with "_hint" and with "_note".
FormField AddField(SceneObject& parent, std::string name, const std::string& key, int lineCount = 1) {
    SceneObject& container = AddCaptioned(parent, key);
    TextInput& input = Kit::AddTextField(container, Localized(key + "_hint"), lineCount);
    input.Object().SetName(std::move(name));
    // The message, with 6 lines, may hold 5000 characters; the name and the email, with the
    // default of one line, 254.
    input.SetCharacterLimit(lineCount > 1 ? LongestMessage : LongestLine);

    const FormField field{
        .Container = container, .Input = input, .Note = AddNote(container, Localized(key + "_note")).Object()};
    // Any edit takes the error mark away at once, without checking the new text; checking waits
    // for the next send. The listener holds a copy of the handles, since this local field ends
    // with the function.
    input.OnValueChanged.Add([field](const std::string&) { field.ShowValidity(true); });
    return field;
}

void AddInputs(ZendeskSupportUI& form, SceneObject& column) {
    form.nameField = AddField(column, "SupportName", "ts_support_name");
    form.emailField = AddField(column, "SupportEmail", "ts_support_email");
    form.emailField.Input->SetContent(ContentType::Email);
    form.categoryDropdown = Kit::AddDropdown(AddCaptioned(column, "ts_support_category"), Categories());
    form.categoryDropdown->Object().SetName("SupportCategory");
    // Stays empty here. The form fills it from the account's settings each time it opens.
    form.customFieldsContainer = Kit::AddColumn(column, "CustomFields");
    form.messageField = AddField(column, "SupportMessage", "ts_support_message", MessageLines);
}

void AddActions(ZendeskSupportUI& form, SceneObject& column) {
    form.attachments = Kit::AddSection(column, "Attachments").Add<AttachmentList>();
    // Nothing is attached yet; the call is made because it also hides the empty list's object.
    form.attachments->Clear();
    // Made with the look of an error note. Its text is set when there is something to say, and
    // opening the form hides it.
    form.feedbackToast = AddNote(column, "");

    SceneObject& buttons = Kit::AddLine(column, "Buttons", Kit::Gap, {.Top = 4});
    Kit::AddSecondaryButton(buttons, Localized("ts_support_attach"), {&form, &ZendeskSupportUI::AddAttachment});
    Kit::AddPrimaryButton(buttons, Localized("ts_support_send"), {&form, &ZendeskSupportUI::Send});
}

void AddFeedbackPanel(ZendeskSupportUI& form) {
    SceneObject& panel = Kit::AddDialog(form.Object(), "");
    // The dialog call returns the inner panel, so the parent is kept: switching it shows or hides
    // the whole dialog.
    form.feedbackPanel = panel.Parent();
    Kit::AddEmblem(panel, "check");
    Kit::AddText(panel, Localized("ts_support_sent_title"), TextRole::Title, TextAlign::Center);
    form.feedbackText = AddPlainText(panel, "", TextRole::Body, TextAlign::Center);
    // Reads the form's link to the support UI, which must therefore be set before this panel is
    // built.
    Kit::AddPrimaryButton(panel, Localized("misc_close"), {form.zendeskUI.Get(), &ZendeskUI::CloseButton});
}

}  // namespace

ZendeskSupportUIVariant& AddContactForm(ZendeskUI& ui, ZendeskMain& main) {
    SceneObject& screen = AddScreen(ui, "ContactForm");
    auto& form = screen.Add<ZendeskSupportUIVariant>();
    // The links and the scroll view are set before the three steps below, which read them.
    form.zendeskUI = ui;
    form.zendeskMain = main;
    form.scrollView = AddSupportPage(ui, screen, "ts_support_contact_title").List;

    AddInputs(form, *form.scrollView->Content);
    AddActions(form, *form.scrollView->Content);
    AddFeedbackPanel(form);
    return form;
}

}  // namespace Zendesk::UI
