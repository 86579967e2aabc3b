/*
 * Lays out the legal and rules pages inside a panel and hands their controls to the page objects.
 * The legal page is a list of sections: the documents, the targeted ads switch, the consent form
 * and the account. All but the documents carry an explanation, built by one helper whose group is
 * what the page keeps when it has to treat a section as a whole. The rules page is a single text
 * with a displayer to fill it.
 */
#include "screens/menus/legal/LegalLayout.h"

#include <string>
#include <utility>

#include "kit/Surfaces.h"
#include "screens/menus/panel/RowTemplates.h"

namespace EuchreGame::UI {

namespace {

/// A section with a line of explanation under it. The section is returned; its parent holds both.
SceneObject& AddExplainedSection(SceneObject& list, std::string name, std::string explanation) {
    SceneObject& group = Kit::AddColumn(list, std::move(name), 8, {.Top = 8});
    SceneObject& section = Kit::AddSection(group);
    Kit::AddText(Kit::AddColumn(group, "Explanation", 0, Insets::Symmetric(16, 0)), std::move(explanation),
                 Kit::TextRole::Caption);
    // Callers add their rows to the section; those that need the explanation as well go up to its
    // parent.
    return section;
}

void AddTargetedAdsSwitch(LegalUi& page, SceneObject& list) {
    SceneObject& section = AddExplainedSection(
        list, "TargetedAds", "When this is off you still see ads, but they are not chosen for your interests.");
    // The parent, so that the explanation goes wherever the switch goes, as when the page hides
    // the visual.
    page.targetedAdsVisual = section.Parent();
    page.m_Toggle = RowTemplates::ToggleTemplate(section);
    page.m_Toggle->Label->SetText("Targeted Ads");
    page.m_Toggle->AddIcon("star");

    // A button laid over the whole toggle, so that a press anywhere on the row reaches it before
    // the toggle.
    SceneObject& cover = page.m_Toggle->Object().AddChild("TargetedAdsButton");
    // Keeps the cover out of the row's layout, so that it can fill the row and take no place
    // beside the label and icon.
    cover.Add<LayoutItem>(LayoutItemSettings{.IsIgnored = true});
    cover.Box().Fill();
    page.m_HiddenButton = cover.Add<Button>();
    // The cover has no picture of its own, so the highlight is what shows a press.
    Kit::HighlightWhenPressed(*page.m_HiddenButton, Kit::Shapes::Tile);
}

}  // namespace

LegalUi& AddLegalPage(const PanelLayout& panel) {
    const auto [page, list] = panel.AddPage<LegalUi>("Legal");

    SceneObject& documents = Kit::AddSection(*list.Content);
    page.terms = Kit::AddLinkRow(documents, "Terms of Use", "document");
    RowTemplates::SeparatorTemplate(documents);
    page.privacy = Kit::AddLinkRow(documents, "Privacy Policy", "shield");

    AddTargetedAdsSwitch(page, *list.Content);
    SceneObject& form =
        AddExplainedSection(*list.Content, "ConsentForm", "Review or change what you have agreed to about ads.");
    page.consentButtonVisual = form.Parent();
    page.consentFormShowButton = Kit::AddLinkRow(form, "Privacy Options", "settings");

    SceneObject& account = AddExplainedSection(*list.Content, "Account", "Erases everything that the game has stored.");
    page.deleteAccountButton = Kit::AddLinkRow(account, "Delete Account", "delete");
    // Found by name within the section, which works because the delete row is the only one there.
    // The row has to be added first.
    account.FindDescendant("Icon")->Get<Image>().SetTint(Kit::Colors::Danger);
    Kit::CaptionOf(*page.deleteAccountButton).SetTint(Kit::Colors::Danger);
    return page;
}

UiRules& AddRulesPage(const PanelLayout& panel) {
    const auto [page, list] = panel.AddPage<UiRules>("Rules");
    SceneObject& column = Kit::AddColumn(*list.Content, "Column", 0, Insets::Symmetric(8, 4));

    // The displayer sits on the page, while the text it writes to is in the scrolling column and
    // starts out empty.
    page.richTextDisplayer = page.Object().Add<RichTextDisplayer>();
    page.richTextDisplayer->textDisplayer = Kit::AddText(column, "");
    page.richTextDisplayer->headerSizes = {22, 16};
    page.richTextDisplayer->textSize = 16;
    return page;
}

}  // namespace EuchreGame::UI
