/*
 * Builds the developer menu's scene objects and stores them in the handles of DebugMenuSystem. The
 * fixed parts, which are the bar, the page area and the tab list, are made at once. Tabs and pages
 * are made later from BuildTab and BuildPageView, which the menu receives as templates. Bar and
 * content share one height, so that pages and tabs start where the bar ends.
 */
#include "debug/menu/DebugMenuLayout.h"

#include "debug/menu/DebugMenuSystem.h"
#include "kit/Surfaces.h"

namespace TessoraCore::DebugSystem {
namespace {

using namespace Pages;

constexpr float BarHeight = 56;
constexpr float BarButtonWidth = 56;
constexpr Insets ListPadding{.Left = 16, .Right = 16, .Top = Kit::Gap, .Bottom = Kit::Margin};

// Covers the strip along the top edge, less the margin at each side. A margin of 56 leaves the
// menu and close buttons free.
void PlaceInBar(SceneObject& object, float sideMargin) {
    object.Box().SetAnchors({0, 1}, {1, 1}).SetOffsets({sideMargin, -BarHeight}, {-sideMargin, 0});
}

void PlaceBelowBar(SceneObject& object) {
    object.Box().Fill().SetOffsets({}, {0, -BarHeight});
}

RefreshTimeBar& AddTimeBar(SceneObject& page) {
    auto& bar = page.AddChild("RefreshTimeBar").Add<RefreshTimeBar>();
    PlaceInBar(bar.Object(), 0);
    bar.loadingBar = bar.Object().AddChild("Fill").Add<Image>(Kit::Colors::Accent);
    bar.loadingBar->Box().SetAnchors({0, 0}, {1, 0}).SetSizeDelta({0, 2});
    bar.confirmationIcon = Kit::AddIcon(bar.Object(), "check", Kit::Colors::Accent);
    // Set in by the width of a button, so that the icon stays clear of the close button.
    bar.confirmationIcon->Box().Place({1, 0.5f}, {-BarButtonWidth, 0}, {16, 16});
    return bar;
}

PullToRefresh& AddPull(ScrollView& list) {
    auto& pull = list.Object().Add<PullToRefresh>();
    pull.content = list.Content;
    pull.pullDownIndicator = Sprite::Load("icons/down");
    pull.releaseToRefreshIndicator = Sprite::Load("icons/refresh");

    SceneObject& indicator = Kit::AddIcon(*list.Content, "down", Kit::Colors::Accent).Object();
    // Takes the indicator out of the list's layout, which would otherwise give it a row and
    // override the position set next.
    indicator.Get<LayoutItem>().Edit().IsIgnored = true;
    // Sits 36 above the top of the content and moves with it, so it comes into view when the list
    // is pulled down.
    indicator.Box().Place({0.5f, 1}, {0, 36}, {Kit::IconSize, Kit::IconSize});
    indicator.SetActive(false);
    pull.refreshIndicator = indicator.Get<Image>();
    return pull;
}

void BuildPageView(SceneObject& page) {
    page.Box().Fill();
    ScrollView& list = Kit::AddScrollList(page, 8, ListPadding);
    PlaceBelowBar(list.Object());
    SceneObject& title = page.AddChild("PageTitle");
    // The strip carries no text of its own: it is the area to click for a refresh, between the
    // bar's two buttons.
    PlaceInBar(title, BarButtonWidth);

    // Collects the parts that a page's code needs, so that it does not have to search the scene
    // for them.
    auto& refs = page.Add<DebugPageRefs>();
    refs.RootObject = page;
    refs.PageContent = list.Content;
    refs.ScrollView = list;
    refs.PullToRefresh = AddPull(list);
    refs.ClickToRefresh = title.Add<ClickToRefresh>();
    refs.RefreshTimeBar = AddTimeBar(page);
}

void BuildTab(SceneObject& object) {
    object.Box();
    object.Add<RowLayout>(
        LinearLayoutSettings{.Padding = Insets::Symmetric(Kit::Gap, 0), .ChildAlignment = Alignment::Left});
    Kit::FixHeight(object, 44);
    object.Add<Image>(Kit::Colors::Raised, Kit::Shapes::Tile);

    auto& tab = object.Add<DebugMenuTab>();
    // The caption is empty because the template does not know which page the tab will stand for.
    tab.Text = Kit::AddText(object, "");
    Kit::Stretch(tab.Text->Object());
    tab.Toggle = object.Add<Toggle>();
    tab.Toggle->Mark = Kit::AddIcon(object, "check", Kit::Colors::Accent, 18).Object();
}

void AddTitleBar(SceneObject& content, DebugMenuSystem& menu) {
    SceneObject& bar = Kit::AddLine(content, "TitleBar", 4, Insets::All(4));
    PlaceInBar(bar, 0);
    bar.Add<Image>(Kit::Colors::Raised);
    menu.TabsButton = Kit::AddIconButton(bar, "DebugTabs", "menu");
    menu.Title = Kit::AddText(bar, "", Kit::TextRole::Title);
    menu.Title->SetStyle(Kit::OneLine(menu.Title->Style()));
    Kit::Stretch(menu.Title->Object());
    // An empty spacer before the close button, for the confirmation icon that each page's time bar
    // shows there.
    Kit::FixSize(bar.AddChild("RoomForConfirmation"), {12, 0});
    menu.CloseButton = Kit::AddIconButton(bar, "DebugClose", "close");
}

}  // namespace

void BuildDebugMenu(SceneObject& root, DebugPageCatalogue pages) {
    Canvas& canvas = Kit::MakeCanvas(root, Kit::Layers::Developer);
    auto& menu = root.Add<DebugMenuSystem>(std::move(pages));
    menu.ParentCanvas = canvas;
    menu.TabTemplate = BuildTab;
    menu.PageTemplate = BuildPageView;

    SceneObject& content = root.AddChild("Content");
    content.Box().Fill();
    // The content is hidden and not the root, which leaves the menu component's own object active.
    content.SetActive(false);
    menu.Content = content;
    constexpr Vec2 pastAnyInset{-200, -200};
    // The negative margin extends the background 200 beyond each edge, so no strip of the game
    // shows around the content.
    content.AddChild("Background").Add<Image>(Kit::Colors::Surface).Box().Fill(pastAnyInset);
    AddTitleBar(content, menu);

    menu.PagesRoot = content.AddChild("Pages");
    menu.PagesRoot->Box().Fill();

    // Added after the pages, so the open tab list lies over them. It begins below the bar, which
    // keeps the bar's buttons uncovered.
    menu.TabsContent = content.AddChild("Tabs");
    PlaceBelowBar(*menu.TabsContent);
    menu.TabsContent->Add<Image>(Kit::Colors::Surface);
    menu.TabsRoot = Kit::AddScrollList(*menu.TabsContent, 6, ListPadding).Content;
}

}  // namespace TessoraCore::DebugSystem
