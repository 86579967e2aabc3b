/*
 * Builds the top bar as a tree of scene objects: a line across the canvas's top, a strip that
 * hangs on it, and on the strip a background, four buttons and two score tiles. The handles go to
 * TopHUD, HeaderScore and the introduction, which work with them later. Buttons are made in the
 * narrow shape and placed afterwards by ButtonArranger, which runs again at every screen change.
 * The sizes of the strip and the heights in TopHUD depend on each other, so change them together.
 */
#include "screens/topbar/TopBarLayout.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/utilities/screen/DeviceData.h"
#include "core/utilities/screen/OrientationManager.h"
#include "kit/Controls.h"
#include "rules/hooks/Wiring.h"
#include "screens/promotion/IMoreGames.h"
#include "screens/topbar/HeaderScore.h"
#include "screens/topbar/MoreGamesButtonController.h"
#include "screens/topbar/TopBarCovers.h"
#include "screens/windows/TeamLook.h"
#include "table/orientation/GameCanvasScaler.h"

namespace EuchreGame::UI {
namespace {

// In the game canvas's units.
constexpr float Dp = GameCanvasScaler::KitZoom;
constexpr float StripHeight = 120;
/// From the bar's pivot up to its bottom edge.
constexpr float StripLift = 35;
// The background reaches this far above the strip. It equals the extra drop that TopHUD gives the
// bar under a top notch, 240 - 155, so no gap opens between the strip and the canvas's top.
constexpr float NotchCover = 85;
constexpr Vec2 ButtonSize{92, 96};
constexpr Vec2 WideButtonSize{236, Kit::TapSize* Dp};
constexpr Vec2 ScoreSize{104, 92};
constexpr float LeftEnd = 0;
constexpr float Middle = 0.5f;
constexpr float RightEnd = 1;

constexpr RoundedShape Tile{.Radius = Kit::Shapes::Tile.Radius * Dp};

SceneObject& AddItem(SceneObject& strip, std::string name, float anchor) {
    SceneObject& item = strip.AddChild(std::move(name));
    item.Box().SetAnchors({anchor, 0.5f}, {anchor, 0.5f});
    return item;
}

Label& AddBarText(SceneObject& parent, std::string text, FontWeight weight, Color color) {
    TextStyle style = Kit::StyleOf(Kit::TextRole::Caption, TextAlign::Center);
    style.Weight = weight;
    style.Wraps = false;
    return parent.AddChild("Text").Add<Label>(std::move(text), style, color);
}

/// `size` is in dp.
Label& FitBarText(Label& label, float size, Vec2 position) {
    TextStyle style = label.Style();
    style.Size = size * Dp;
    label.SetStyle(style);
    // Taking the offset off twice keeps a centred label's right end on its parent's edge. On the
    // wide button, 236 - 2 * 26 gives 184, which runs from -66 to 118 about the middle and leaves
    // the left side to the icon.
    const float width = label.Object().Parent()->Box().Size().X - 2 * position.X;
    label.Box().SetSize({width, style.Size * 1.3f}).SetAnchoredPosition(position);
    return label;
}

/// The icon stands over the caption, or beside it on a wide button.
void ShapeBarButton(const Button& button, bool isWide) {
    SceneObject& item = button.Object();
    item.Box().SetSize(isWide ? WideButtonSize : ButtonSize);
    // The narrow button's tile is fully transparent, so that only its icon and caption show.
    item.Get<Image>().SetTint(Kit::Colors::Text.WithAlpha(isWide ? 0.1f : 0));
    item.FindDescendant("Icon")->Box().SetAnchoredPosition(isWide ? Vec2{-72, 0} : Vec2{0, 13});
    FitBarText(item.FindDescendant("Text")->Get<Label>(), isWide ? 16 : 11, isWide ? Vec2{26, 0} : Vec2{0, -25});
}

Button& AddBarButton(SceneObject& strip, std::string name, float anchor, std::string_view icon, std::string caption) {
    SceneObject& item = AddItem(strip, std::move(name), anchor);
    Button& button = Kit::MakeButton(item);
    button.Target = item.Add<Image>(Color::White(), Tile);
    Kit::AddIcon(item, icon, Kit::Colors::Text, 26 * Dp);
    AddBarText(item, std::move(caption), FontWeight::Medium, Kit::Colors::Text);
    // ShapeBarButton looks up the icon and the text by name, so both have to be there before this
    // call.
    ShapeBarButton(button, false);
    return button;
}

/// Arranges the buttons for the screen, but for the three places in landscape that the `TopHUD` sets itself.
class ButtonArranger final : public Component {
    // Arrange uses the button handles of the TopHUD on the same object at once, so they must be
    // set before this runs.
    void OnCreate() override {
        Arrange();
        OrientationManager::OnScreenChanged().Add(this, &ButtonArranger::Arrange);
    }

    void Arrange() const {
        const TopHUD& hud = Object().Get<TopHUD>();
        const bool isPortrait = DeviceData::IsPortrait();
        ShapeBarButton(*hud.newGame, !isPortrait);
        // Leaves room for the new-game button, which is wide in landscape. There it is centred at
        // -153 and spans -271 to -35, while this one, 92 wide at -340, ends at -294. In portrait
        // the two meet at -104.
        hud.m_MoreGamesButton->Box().SetAnchoredPosition({isPortrait ? -150.0f : -340.0f, 0});
        if (!isPortrait) return;
        // TopHUD sets these three places only in landscape, so a turn back to portrait has to
        // restore them here. Settings and statistics stand 92 apart, exactly one narrow button.
        hud.settings->Box().SetAnchoredPosition({56, 0});
        hud.statistics->Box().SetAnchoredPosition({148, 0});
        hud.newGame->Box().SetAnchoredPosition({-58, 0});
    }
};

Image& AddIndicator(const Button& button) {
    auto& dot = button.Object().AddChild("Indicator").Add<Image>(Kit::Colors::Danger, Kit::Shapes::Pill);
    // Sits in the upper right of a narrow button, whose half size is 46 by 48. It stays hidden
    // until TopHUD switches it on.
    dot.Box().SetSize({18, 18}).SetAnchoredPosition({22, 32});
    dot.Object().SetActive(false);
    return dot;
}

Button& AddMoreGames(SceneObject& strip) {
    Button& button = AddBarButton(strip, "MoreGames", RightEnd, "apps", "More");
    SceneObject& item = button.Object();
    auto& controller = item.Add<MoreGamesButtonController>();
    controller.button = button;
    controller.icon = item.FindDescendant("Icon")->Get<Image>();
    // Decided once, while the bar is built. The button exists either way, so TopHUD can use its
    // handle without a check.
    item.SetActive(Wired<IMoreGames>().IsAvailable());
    return button;
}

void AddButtons(TopHUD& hud, SceneObject& strip) {
    hud.settings = AddBarButton(strip, "Settings", LeftEnd, "settings", "Settings");
    hud.statistics = AddBarButton(strip, "Statistics", LeftEnd, "chart", "Stats");
    hud.newGame = AddBarButton(strip, "NewGame", RightEnd, "refresh", "New game");
    hud.m_MoreGamesButton = AddMoreGames(strip);
    hud.settingsIndicator = AddIndicator(*hud.settings);
    hud.Object().Add<ButtonArranger>();
}

/// Returns the label of the total.
Label& AddScore(SceneObject& strip, TeamType team) {
    const TeamLook look = LookOf(team);
    // Half a tile plus 5 is 57, so the tiles are centred at -57 and 57 with a gap of 10 between
    // them.
    const float x = (ScoreSize.X / 2 + 5) * (team == TeamType::Us ? -1.0f : 1.0f);
    SceneObject& score = AddItem(strip, "Score" + look.Name, Middle);
    score.Box().SetSize(ScoreSize).SetAnchoredPosition({x, 0});
    RoundedShape shape = Tile;
    shape.BorderWidth = Dp;
    shape.BorderColor = look.Ink.WithAlpha(0.35f);
    score.Add<Image>(Color::Hex(0, 0.35f), shape);
    FitBarText(AddBarText(score, look.Name, FontWeight::Bold, look.Ink), 13, {0, 25});
    // The total starts empty and stands below the team's name; HeaderScore holds the handle
    // through which it is filled.
    return FitBarText(AddBarText(score, {}, FontWeight::Bold, Kit::Colors::Text), 28, {0, -12});
}

void AddScores(SceneObject& strip, StartGameElementsAnimation& introduction) {
    auto& header = strip.Add<HeaderScore>();
    header.textValueUs = AddScore(strip, TeamType::Us);
    header.textValueThem = AddScore(strip, TeamType::Them);

    // The introduction gets the tiles and not the labels: each label's parent is the tile that
    // AddScore made for it.
    introduction.m_PlayerScoreTargetRectTransform = header.textValueUs->Object().Parent();
    introduction.m_OpponentScoreTargetRectTransform = header.textValueThem->Object().Parent();
    introduction.m_PlayerScoresObjects = {introduction.m_PlayerScoreTargetRectTransform};
    introduction.m_EnemyScoreObjects = {introduction.m_OpponentScoreTargetRectTransform};
}

}  // namespace

TopHUD& AddTopBar(const TableScene& table, const MrecPlace& mrec) {
    SceneObject& bar = table.GameCanvas->AddChild("TopBar");
    bar.SetSiblingIndex(0);  // the introduction's scores land on it
    // The bar has no height of its own. The strip's edges lie 35 and 155 above it, and TopHUD
    // moves the bar down to bring the strip into view.
    bar.Box().SetAnchors({0, 1}, {1, 1}).SetSizeDelta({});
    auto& hud = bar.Add<TopHUD>();
    hud.m_Mrec = mrec.Object();

    SceneObject& strip = bar.AddChild("Strip");
    strip.Box().SetAnchors({0, 0}, {1, 0}).SetOffsets({0, StripLift}, {0, StripLift + StripHeight});
    hud.m_TopHudBackground = strip.AddChild("Background").Add<Image>(Sprite(), SpriteFit::Sliced);
    hud.m_TopHudBackground->Box().Fill().SetOffsets({}, {0, NotchCover});

    AddButtons(hud, strip);
    AddScores(strip, *table.Introduction);
    StartGameElementsAnimation& introduction = *table.Introduction;
    // The introduction becomes one cover among others instead of switching the buttons itself, so
    // its end cannot free a bar that something else still covers.
    introduction.OnUIButtonsInteractableStateChanged.Add(
        &hud, [&introduction](bool state) { TopBarCovers::Set(introduction, !state); });
    return hud;
}

}  // namespace EuchreGame::UI
