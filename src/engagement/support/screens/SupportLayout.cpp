/*
 * Builds the support screens under one root object and connects them with the root UI.
 * BuildSupportObject sets up the canvas and that UI, and then stores in its handles what each
 * helper returns. The loading and error screens are made after the contact form and the help
 * center, and both start hidden.
 */
#include "engagement/support/screens/SupportLayout.h"

#include "engagement/support/ZenDeskDontDestroy.h"
#include "engagement/support/ZendeskMainVariant.h"
#include "engagement/support/form/ContactFormLayout.h"
#include "engagement/support/helpcenter/HelpCenterLayout.h"
#include "engagement/support/screens/SupportParts.h"
#include "engagement/support/screens/ZendeskErrorUI.h"
#include "engagement/support/screens/ZendeskUIVariant.h"
#include "platform/Settings.h"

namespace Zendesk::UI {

namespace {

constexpr float IndicatorWidth = 80;

ZendeskMain& AddMain(SceneObject& root) {
    auto& main = root.Add<ZendeskMainVariant>();
    main.zendeskUrl = Platform::Setting("support.url");
    main.appId = Platform::Setting("support.app_id");
    main.clientId = Platform::Setting("support.client_id");
    return main;
}

/// It covers none of the bar, so the player can always leave.
SceneObject& AddLoadingIndicator(ZendeskUI& ui) {
    SceneObject& screen = AddScreen(ui, "Loading");
    Kit::AddSpinner(Kit::AddPanel(screen, "Panel", IndicatorWidth));
    return screen;
}

ZendeskErrorUI& AddErrorScreen(ZendeskUI& ui) {
    SceneObject& screen = AddScreen(ui, "Error");
    auto& error = screen.Add<ZendeskErrorUI>();
    SceneObject& panel = Kit::AddDialog(screen, "");
    Kit::AddEmblem(panel, "warning", Kit::Colors::Danger);
    Kit::AddText(panel, Localized("ts_support_error_title"), Kit::TextRole::Title, TextAlign::Center);
    // Empty until ZendeskErrorUI::Show fills it through this handle. It is plain text, so angle
    // brackets in an error's message appear as they stand.
    error.reasonText = AddPlainText(panel, "", Kit::TextRole::Body, TextAlign::Center);

    SceneObject& buttons = Kit::AddLine(panel, "Buttons");
    // Close leaves support altogether, while Retry hides only this screen and runs the handler
    // that was given to Show.
    Kit::AddSecondaryButton(buttons, Localized("misc_close"), {&ui, &ZendeskUI::CloseButton});
    Kit::AddPrimaryButton(buttons, Localized("ts_support_error_retry"), {&error, &ZendeskErrorUI::Retry});
    return error;
}

}  // namespace

void BuildSupportObject(SceneObject& root) {
    Kit::MakeCanvas(root, Kit::Layers::ServicePages);
    root.Add<Tessora::Modules::ZenDeskSDK::ZenDeskModule::Scripts::ZenDeskDontDestroy>();
    // Has to exist before the screens, which are made as children of its object and whose buttons
    // call it.
    auto& ui = root.Add<ZendeskUIVariant>();

    // The same form is kept in two handles, one for the variant and one for the base UI, so the
    // two must be set together.
    ui._zendeskSupportUiVariant = AddContactForm(ui, AddMain(root));
    ui.zendeskSupportUI = ui._zendeskSupportUiVariant;
    ui.zendeskHelpCenterUI = HelpCenter::AddHelpCenter(ui);
    ui.loadingIndicator = AddLoadingIndicator(ui);
    ui.zendeskErrorUI = AddErrorScreen(ui);
}

}  // namespace Zendesk::UI
