/*
 * Builds two separate screens, the list of sections and the single article, and ties both to one
 * help center component. The texts start empty and are reached later through the handles stored
 * here. Each page ends with a button that opens the contact form. The component is made with the
 * first screen, so that screen has to come before the article page.
 */
#include "engagement/support/helpcenter/HelpCenterLayout.h"

#include "engagement/support/form/ZendeskSupportUI.h"
#include "engagement/support/helpcenter/ZendeskArticleListOverview.h"
#include "engagement/support/helpcenter/ZendeskHelpCenterUIVariant.h"
#include "engagement/support/screens/SupportParts.h"

namespace Zendesk::UI::HelpCenter {

using Kit::TextRole;

namespace {

constexpr std::string_view TitleKey = "ts_support_help_title";

// Makes one empty section row. It is handed to the help center as a template, so it must rely on
// nothing but the row it is given.
void BuildSectionRow(SceneObject& row) {
    row.Box();
    row.Add<VerticalLayout>(LinearLayoutSettings{.Spacing = 8, .ExpandsWidth = true});
    auto& overview = row.Add<ZendeskArticleListOverview>();
    overview.categoryText = AddPlainText(row, "", TextRole::Title);
    overview.categoryText->SetTint(Kit::Colors::Accent);
    overview.sectionText = AddPlainText(row, "", TextRole::Caption);
    // Articles get a container of their own, apart from the two texts above it.
    overview.articleRows = Kit::AddSection(row, "Articles");
}

void AddContactButton(ZendeskUI& ui, SceneObject& column) {
    SceneObject& footer = Kit::AddLine(column, "Footer", Kit::Gap, {.Top = Kit::Gap});
    Kit::AddPrimaryButton(footer, Localized("ts_support_write_to_us"),
                          {&ui, [&ui] { ui.zendeskSupportUI->SubmitNewRequest(""); }});
}

void AddArticlePage(ZendeskUI& ui, ZendeskHelpCenterUI& helpCenter) {
    SceneObject& screen = AddScreen(ui, "Article");
    helpCenter.articleScrollView = AddSupportPage(ui, screen, TitleKey).List;
    SceneObject& content = *helpCenter.articleScrollView->Content;

    // Title and article share this column. The button's footer is added beside it and not inside,
    // so it stays below however long the article grows.
    SceneObject& text = Kit::AddColumn(content, "Body", Kit::Gap, Insets::All(4));
    helpCenter.articleTitle = AddPlainText(text, "", TextRole::Title);
    // The renderer sits on the screen itself and is pointed at the column as its target.
    helpCenter.articleRender = screen.Add<ZendeskArticleRenderVariant>();
    helpCenter.articleRender->articleRenderTargetGO = text;
    AddContactButton(ui, content);
}

}  // namespace

ZendeskHelpCenterUI& AddHelpCenter(ZendeskUI& ui) {
    SceneObject& screen = AddScreen(ui, "HelpCenter");
    auto& helpCenter = screen.Add<ZendeskHelpCenterUIVariant>();
    helpCenter.zendeskUI = ui;
    helpCenter.sectionRowTemplate = BuildSectionRow;

    SceneObject& content = *AddSupportPage(ui, screen, TitleKey).List->Content;
    // The sections have their own column for the same reason: rows added later still come above
    // the footer.
    helpCenter.helpCenterView = Kit::AddColumn(content, "Sections", 16);
    AddContactButton(ui, content);
    // The article page is a screen of its own, but its handles go into the same component.
    AddArticlePage(ui, helpCenter);
    return helpCenter;
}

}  // namespace Zendesk::UI::HelpCenter
