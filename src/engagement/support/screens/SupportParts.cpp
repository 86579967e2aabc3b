/*
 * Supplies the pieces from which the support screens are built: localized texts, labels without
 * rich text, hidden screens of full size, and pages with a way back and a way out.
 */
#include "engagement/support/screens/SupportParts.h"

#include <utility>

#include "core/localization/LocalizationController.h"

namespace Zendesk::UI {

std::string Localized(std::string_view key) {
    return Trelvok::Localization::Core::LocalizationController::Get(key);
}

Label& AddPlainText(SceneObject& parent, std::string text, Kit::TextRole role, TextAlign align) {
    Label& label = Kit::AddText(parent, std::move(text), role, align);
    MakePlain(label);
    return label;
}

void MakePlain(Label& label) {
    // Changes a copy of the style and sets it back, so that the label keeps its other settings.
    TextStyle style = label.Style();
    style.IsRich = false;
    label.SetStyle(style);
}

SceneObject& AddScreen(ZendeskUI& root, std::string name) {
    SceneObject& screen = root.Object().AddChild(std::move(name));
    screen.Box().Fill();
    screen.SetActive(false);
    return screen;
}

Kit::Page AddSupportPage(ZendeskUI& root, SceneObject& screen, std::string_view titleKey) {
    const Kit::Page page = Kit::AddPage(screen, Localized(titleKey), {&root, &ZendeskUI::GoBack});
    const Button& close = Kit::AddIconButton(*page.Bar, "CloseSupport", "close", {&root, &ZendeskUI::CloseButton});
    // The root shows and hides these buttons according to how many pages are open.
    root.closeButtons.emplace_back(close.Object());
    return page;
}

void DestroyChildren(const SceneObject& parent, int first) {
    for (int index = first; index < parent.ChildCount(); ++index) {
        // The loop moves on by index, so it counts on Destroy not taking the child out of the list
        // at once.
        parent.Child(index).SetActive(false);
        parent.Child(index).Destroy();
    }
}

}  // namespace Zendesk::UI
