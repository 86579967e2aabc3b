#include "screens/topbar/TopBarLayout.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/utilities/screen/DeviceData.h"
#include "kit/Controls.h"
#include "rules/hooks/Wiring.h"
#include "screens/promotion/IMoreGames.h"
#include "screens/topbar/HeaderScore.h"
#include "screens/topbar/MoreGamesButtonController.h"
#include "screens/windows/TeamLook.h"
#include "table/orientation/GameCanvasScaler.h"

namespace EuchreGame::UI {
namespace {

// In the game canvas's units.
constexpr float Dp = GameCanvasScaler::KitZoom;
constexpr float StripHeight = 120;
/// From the bar's pivot up to its bottom edge.
constexpr float StripLift = 35;
constexpr float NotchCover = 85;
constexpr Vec2 ButtonSize{92, 96};
constexpr float WideButtonWidth = 236;
constexpr Vec2 ScoreSize{104, 92};
constexpr float LeftEnd = 0;
constexpr float Middle = 0.5f;
constexpr float RightEnd = 1;

constexpr RoundedShape Tile{.Radius = Kit::Shapes::Tile.Radius * Dp};

SceneObject& AddItem(SceneObject& strip, std::string name, float anchor, float x, Vec2 size) {
    SceneObject& item = strip.AddChild(std::move(name));
    item.Box().SetAnchors({anchor, 0.5f}, {anchor, 0.5f}).SetSize(size).SetAnchoredPosition({x, 0});
    return item;
}

Label& AddBarText(SceneObject& parent, std::string text, float size, FontWeight weight, Color color, Vec2 position) {
    TextStyle style = Kit::StyleOf(Kit::TextRole::Caption, TextAlign::Center);
    style.Size = size * Dp;
    style.Weight = weight;
    style.Wraps = false;
    auto& label = parent.AddChild("Text").Add<Label>(std::move(text), style, color);
    label.Box().SetSize({parent.Box().Size().X - 2 * position.X, style.Size * 1.3f}).SetAnchoredPosition(position);
    return label;
}

/// An icon over its caption, or beside it on a wide button.
Button& AddBarButton(SceneObject& item, std::string_view icon, std::string caption) {
    const bool isWide = item.Box().Size().X > ButtonSize.X;
    Button& button = Kit::MakeButton(item);
    button.Target = item.Add<Image>(Kit::Colors::Text.WithAlpha(isWide ? 0.1f : 0), Tile);
    Kit::AddIcon(item, icon, Kit::Colors::Text, 26 * Dp).Box().SetAnchoredPosition(isWide ? Vec2{-72, 0} : Vec2{0, 13});
    AddBarText(item, std::move(caption), isWide ? 16 : 11, FontWeight::Medium, Kit::Colors::Text,
               isWide ? Vec2{26, 0} : Vec2{0, -25});
    return button;
}

Image& AddIndicator(const Button& button) {
    auto& dot = button.Object().AddChild("Indicator").Add<Image>(Kit::Colors::Danger, Kit::Shapes::Pill);
    dot.Box().SetSize({18, 18}).SetAnchoredPosition({22, 32});
    dot.Object().SetActive(false);
    return dot;
}

Button& AddMoreGames(SceneObject& item) {
    Button& button = AddBarButton(item, "apps", "More");
    auto& controller = item.Add<MoreGamesButtonController>();
    controller.button = button;
    controller.icon = item.FindDescendant("Icon")->Get<Image>();
    item.SetActive(Wired<IMoreGames>().IsAvailable());
    return button;
}

void AddButtons(TopHUD& hud, SceneObject& strip) {
    const bool isPortrait = DeviceData::IsPortrait();
    const Vec2 newGameSize = isPortrait ? ButtonSize : Vec2{WideButtonWidth, Kit::TapSize * Dp};
    hud.settings = AddBarButton(AddItem(strip, "Settings", LeftEnd, 56, ButtonSize), "settings", "Settings");
    hud.statistics = AddBarButton(AddItem(strip, "Statistics", LeftEnd, 148, ButtonSize), "chart", "Stats");
    hud.newGame = AddBarButton(AddItem(strip, "NewGame", RightEnd, -58, newGameSize), "refresh", "New game");
    hud.m_MoreGamesButton = AddMoreGames(AddItem(strip, "MoreGames", RightEnd, isPortrait ? -150 : -340, ButtonSize));
    hud.settingsIndicator = AddIndicator(*hud.settings);
}

/// Returns the label of the total.
Label& AddScore(SceneObject& strip, TeamType team) {
    const TeamLook look = LookOf(team);
    const float x = (ScoreSize.X / 2 + 5) * (team == TeamType::Us ? -1.0f : 1.0f);
    SceneObject& score = AddItem(strip, "Score" + look.Name, Middle, x, ScoreSize);
    RoundedShape shape = Tile;
    shape.BorderWidth = Dp;
    shape.BorderColor = look.Ink.WithAlpha(0.35f);
    score.Add<Image>(Color::Hex(0, 0.35f), shape);
    AddBarText(score, look.Name, 13, FontWeight::Bold, look.Ink, {0, 25});
    return AddBarText(score, {}, 28, FontWeight::Bold, Kit::Colors::Text, {0, -12});
}

void AddScores(SceneObject& strip, StartGameElementsAnimation& introduction) {
    auto& header = strip.Add<HeaderScore>();
    header.textValueUs = AddScore(strip, TeamType::Us);
    header.textValueThem = AddScore(strip, TeamType::Them);

    introduction.m_PlayerScoreTargetRectTransform = header.textValueUs->Object().Parent();
    introduction.m_OpponentScoreTargetRectTransform = header.textValueThem->Object().Parent();
    introduction.m_PlayerScoresObjects = {introduction.m_PlayerScoreTargetRectTransform};
    introduction.m_EnemyScoreObjects = {introduction.m_OpponentScoreTargetRectTransform};
}

}  // namespace

TopHUD& AddTopBar(const TableScene& table, const MrecPlace& mrec) {
    SceneObject& bar = table.GameCanvas->AddChild("TopBar");
    bar.SetSiblingIndex(0);  // the introduction's scores land on it
    bar.Box().SetAnchors({0, 1}, {1, 1}).SetSizeDelta({});
    auto& hud = bar.Add<TopHUD>();
    hud.m_Mrec = mrec.Object();

    SceneObject& strip = bar.AddChild("Strip");
    strip.Box().SetAnchors({0, 0}, {1, 0}).SetOffsets({0, StripLift}, {0, StripLift + StripHeight});
    hud.m_TopHudBackground = strip.AddChild("Background").Add<Image>(Sprite(), SpriteFit::Sliced);
    hud.m_TopHudBackground->Box().Fill().SetOffsets({}, {0, NotchCover});

    AddButtons(hud, strip);
    AddScores(strip, *table.Introduction);
    table.Introduction->m_UIButtons = {hud.statistics, hud.newGame, hud.settings, hud.m_MoreGamesButton};
    return hud;
}

}  // namespace EuchreGame::UI
