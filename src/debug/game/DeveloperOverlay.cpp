/*
 * Builds the tester's tools as scene objects and wires them together. AddDeveloperOverlay makes
 * the console first, because the HUD's panel buttons call it, then the HUD, and then the level
 * icons that the HUD switches. The helpers here create controls and store them in the public
 * handles of DebugHUD and GameConsole, and those classes attach most of the behaviour when they
 * start. The handles must therefore be filled before the components awake or start.
 */
#include "debug/game/DeveloperOverlay.h"

#include <string>
#include <utility>

#include "base/text/Format.h"
#include "core/utilities/screen/SafeAreaRectResizer.h"
#include "debug/game/AiDebugIcon.h"
#include "debug/game/AnimationSpeedSliderTweaker.h"
#include "debug/game/DebugHUD.h"
#include "debug/game/GameConsole.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/layout/LayoutItem.h"
#include "kit/Content.h"
#include "kit/Controls.h"
#include "kit/Surfaces.h"
#include "table/scene/TableParts.h"

namespace EuchreGame {
namespace {

/// Over the game's windows, and under its menus.
constexpr int HudOrder = Kit::Layers::Menus - 2;
// The console lies over the HUD and still one step under the menus.
constexpr int ConsoleOrder = HudOrder + 1;

constexpr float EdgeMargin = 8;
/// Room for the top bar, and for the tallest banner.
constexpr float TopMargin = 84;
constexpr float BottomMargin = 98;
constexpr float SheetWidth = 300;
// The upper end of each timing slider; the lower end is 0.
constexpr float LongestTiming = 10;

/// Keeps its object beside another, wherever the table's layout puts that one.
class Follower final : public Component {
public:
    // The offset is added to the leader's position as it stands, so it does not turn or scale with
    // the leader.
    Follower(SceneObject& leader, Vec3 offset) : _leader(leader), _offset(offset) {}

private:
    void OnLateFrame() override { Pose().SetPosition(_leader->Pose().Position() + _offset); }

    Handle<SceneObject> _leader;
    Vec3 _offset;
};

// Puts the canvas on the object itself and returns a child for the content. Callers must add their
// controls to that child, not to the object, to stay within the safe area.
SceneObject& AddSafeCanvas(SceneObject& object, int sortOrder) {
    Kit::MakeCanvas(object, sortOrder);
    SceneObject& safeArea = object.AddChild("SafeArea");
    safeArea.Box().Fill();
    object.Add<Tessora::Utilities::SafeAreaRectResizer>();
    return safeArea;
}

/// A column along the left edge, from under the options button down to the banner.
SceneObject& AddSheet(SceneObject& parent, std::string name) {
    SceneObject& sheet = Kit::AddColumn(parent, std::move(name), 4, Insets::All(EdgeMargin));
    sheet.Box().SetAnchors({0, 0}, {0, 1});
    // The anchors tie the sheet to the left edge over the full height. Horizontally it runs from 8
    // to 308; it ends 98 above the bottom, and starts 84 below the top plus the height of the
    // options button and a margin of 8.
    sheet.Box().SetOffsets({EdgeMargin, BottomMargin},
                           {EdgeMargin + SheetWidth, -TopMargin - Kit::TapSize - EdgeMargin});
    sheet.Add<Image>(Color::White(), Kit::Shapes::Panel);
    return sheet;
}

// The title serves three times: as the heading, in the sheet's name and in the name of its close
// button.
SceneObject& AddClosedSheet(SceneObject& parent, const std::string& title, Handler<> onClose) {
    SceneObject& sheet = AddSheet(parent, title + "Sheet");
    SceneObject& bar = Kit::AddLine(sheet, "Bar", 0, {.Left = Kit::Gap});
    Kit::Stretch(Kit::AddText(bar, title, Kit::TextRole::Title).Object());
    Kit::AddIconButton(bar, "Close" + title, "close", std::move(onClose));
    // Closed last, once the bar is in place; the callers go on to add content to the inactive
    // sheet.
    sheet.SetActive(false);
    return sheet;
}

// Each timing takes two entries in the list: a line with the caption and the current value, and
// the slider beneath it.
void AddTimingSliders(SceneObject& list, AnimationSpeedConfiguration& timings) {
    using enum AnimationSpeedSliderTweaker::ValueToEdit;
    constexpr std::pair<AnimationSpeedSliderTweaker::ValueToEdit, const char*> sliders[] = {
        {DEAL_DURATION_SLOW, "First deal"},
        {DEAL_DURATION_FAST, "Later deals"},
        {DEAL_CARD_SPEED_FAST, "A card of a later deal"},
        {DELAY_DEAL_NEW_ROUND, "Before a later deal"},
        {DELAY_AFTER_FINISH_ROUND_MOVE_COIN, "Before the coin moves"},
        {FIRST_PLAYED_CARD_AFTER_POPUP, "Before the first card"},
        {FIRST_PLAYED_CARD_ROUND_DELAY, "Before a lead"},
        {FINISH_GAME_CUP_DELAY, "Before the cup"},
    };
    for (const auto& [timing, caption] : sliders) {
        SceneObject& line = Kit::AddLine(list, "Timing");
        Kit::Stretch(Kit::AddText(line, caption, Kit::TextRole::Caption).Object());
        auto& tweaker = line.Add<AnimationSpeedSliderTweaker>(timings, timing);
        // The text and the slider are assigned after Add has returned, so the tweaker's
        // constructor cannot use them.
        tweaker.TimeValueText = Kit::AddText(line, "", Kit::TextRole::Body, TextAlign::Right);
        tweaker.SliderObject = Kit::AddSlider(list, 0, LongestTiming);
    }
}

Label& AddScrollingText(SceneObject& parent) {
    constexpr float heightOfAHand = 720;
    SceneObject& window = parent.AddChild("Lines");
    window.Add<LayoutItem>(LayoutItemSettings{.FlexibleWidth = 1, .FlexibleHeight = 1});
    window.Add<ClipRect>();
    auto& text = window.AddChild("Text").Add<Label>("", TextStyle{.Size = 16}, Kit::Colors::Text);
    // Hung from the top edge of the window, as wide as the window less a gap on each side, and
    // with a fixed height. GameConsole::Open relies on this anchoring when it scrolls to the first
    // line.
    text.Box().SetAnchors({0, 1}, {1, 1}).SetSizeDelta({-2 * Kit::Gap, heightOfAHand});
    window.Add<ScrollView>().Content = text.Object();
    return text;
}

GameConsole& AddConsole(SceneObject& object, AnimationSpeedConfiguration& timings) {
    SceneObject& area = AddSafeCanvas(object, ConsoleOrder);
    // The component comes before its sheets because their close buttons call its methods.
    auto& console = object.Add<GameConsole>();
    console.content = AddClosedSheet(area, "Console", {&console, &GameConsole::Close});
    // Must be set before GameConsole::OnAwake, which clears this label.
    console.stackTrace = AddScrollingText(*console.content);

    console.contentAnimations = AddClosedSheet(area, "Timings", {&console, &GameConsole::CloseAnimationTab});
    AddTimingSliders(*Kit::AddScrollList(*console.contentAnimations, 0, Insets::All(Kit::Gap)).Content, timings);
    return console;
}

// Makes one icon for each seat of the table. The icons hang under a common holder, so that
// DebugHUD shows or hides them with one call, and a Follower keeps each one at its seat's label.
SceneObject& AddLevelIcons(SceneObject& holder, const TableScene& table) {
    constexpr Vec3 atPlateCorner{-0.74f, 0.2f, 0};
    const auto addStar = [](SceneObject& object, float size, int layer) {
        auto& star = object.Add<SpriteRenderer>(Sprite::Load("icons/star-filled"));
        star.SetSize({size, size});
        star.SetSortingOrder(layer);
    };
    for (const auto& [seat, parts] : table.Seats) {
        SceneObject& icon = holder.AddChild(Format("AiDebugIcon{0}", seat));
        // The rim is a larger star one layer behind: 0.42 against 0.32 leaves about 0.05 showing
        // on each side.
        addStar(icon.AddChild("Rim"), 0.42f, TableParts::Layer::Sparks);
        addStar(icon, 0.32f, TableParts::Layer::Sparks + 1);
        icon.Add<AiDebugIcon>(seat);
        icon.Add<Follower>(parts.Label->Object(), atPlateCorner);
    }
    // Hidden until the "Show levels" switch activates the holder through
    // DebugHUD::ShowDebugAiIcons.
    holder.SetActive(false);
    return holder;
}

void AddHeading(SceneObject& list, std::string text) {
    Kit::AddText(Kit::AddLine(list, "Heading", 0, {.Left = Kit::Gap, .Top = Kit::Gap}), std::move(text),
                 Kit::TextRole::Caption);
}

// Returns the empty line under the heading, for the caller to fill with buttons.
SceneObject& AddButtonLine(SceneObject& list, std::string heading) {
    AddHeading(list, std::move(heading));
    return Kit::AddLine(list, "Buttons", 6, Insets::Symmetric(EdgeMargin, 4));
}

Dropdown& AddChoice(SceneObject& list, const std::string& caption) {
    // AddRow gives back a part of the row, so its parent is taken to place the dropdown beside the
    // caption. The options stay empty here, and DebugHUD::OnStart fills them.
    Dropdown& dropdown = Kit::AddDropdown(*Kit::AddRow(list, caption).Object().Parent(), {});
    Kit::FixSize(dropdown.Object(), {150, Kit::TapSize});
    dropdown.Object().SetName(caption + " choice");
    return dropdown;
}

// Stores the buttons without handlers; DebugHUD::ConnectButtons adds those. The speed captions
// repeat the time scales set there, so the two must change together.
void AddActions(SceneObject& list, DebugHUD& hud) {
    SceneObject& speeds = AddButtonLine(list, "Speed");
    hud.normalSpeed = Kit::AddSecondaryButton(speeds, "x1");
    hud.mediumSpeed = Kit::AddSecondaryButton(speeds, "x5");
    hud.fastSpeed = Kit::AddSecondaryButton(speeds, "x10");

    SceneObject& endings = AddButtonLine(list, "Finish");
    hud.finishGameWin = Kit::AddSecondaryButton(endings, "Win");
    hud.finishGameLose = Kit::AddSecondaryButton(endings, "Lose");
    hud.finishRound = Kit::AddSecondaryButton(endings, "Round");
}

// DebugHUD::OnStart dereferences each of these handles, so a row removed here must also lose its
// connection there.
void AddSettings(SceneObject& list, DebugHUD& hud) {
    AddHeading(list, "Deal");
    hud.hasHiddenCards = Kit::AddSwitchRow(list, "Reveal hands");
    hud.dealer = Kit::AddSwitchRow(list, "I deal");
    // Has the right seat deal, which gives the bottom seat the lead.
    hud.playFirst = Kit::AddSwitchRow(list, "I lead");
    hud.jacks = Kit::AddSwitchRow(list, "I get both bowers");

    AddHeading(list, "Computer players");
    hud.ai = Kit::AddSwitchRow(list, "Play for me");
    hud.aiDebugIcons = Kit::AddSwitchRow(list, "Show levels");
    hud.overrideAiAutomatic = Kit::AddSwitchRow(list, "Keep these levels");
    hud.aiBottomDropdown = AddChoice(list, "Bottom");
    hud.aiLeftDropdown = AddChoice(list, "Left");
    hud.aiTopDropdown = AddChoice(list, "Top");
    hud.aiRightDropdown = AddChoice(list, "Right");

    AddHeading(list, "Rules");
    hud.stickToTheDealer = Kit::AddSwitchRow(list, "Stick the dealer");
    hud.canadianLoner = Kit::AddSwitchRow(list, "Canadian loner");
    hud.hasPrefferedOrderUp = Kit::AddSwitchRow(list, "One seat goes alone");
    hud.allPassExcept = AddChoice(list, "Lone seat");

    AddHeading(list, "Screen");
    hud.resolutions = AddChoice(list, "Resolution");
}

DebugHUD& AddHud(SceneObject& object, GameConsole& console) {
    SceneObject& area = AddSafeCanvas(object, HudOrder);
    auto& hud = object.Add<DebugHUD>();

    SceneObject& bar = Kit::AddLine(area, "Bar", EdgeMargin);
    bar.Box().Place({0, 1}, {EdgeMargin, -TopMargin}, {Kit::TapSize, Kit::TapSize});
    // The bar starts as a square for the options button and widens when the restart notice appears
    // beside it.
    bar.Add<FitToContent>(FitSettings{.Width = true, .Height = false});
    SceneObject& plate = Kit::AddLine(bar, "Plate");
    plate.Add<Image>(Color::White(), Kit::Shapes::SecondaryButton);
    hud.optionsButton = Kit::AddIconButton(plate, "DebugOptions", "menu");
    // The notice is itself the button that dismisses it.
    hud.warnRestart =
        Kit::AddPrimaryButton(bar, "Applies from the next game", {&hud, &DebugHUD::DisableWarnRestart}).Object();
    // The button, the margin and the notice together come to the width of the sheet below.
    Kit::FixSize(*hud.warnRestart, {SheetWidth - Kit::TapSize - EdgeMargin, Kit::TapSize});

    hud.options = AddSheet(area, "Options");
    SceneObject& list = *Kit::AddScrollList(*hud.options).Content;
    AddActions(list, hud);
    SceneObject& panels = AddButtonLine(list, "Panels");
    // The panel buttons call the console directly, so DebugHUD holds no handles to them.
    Kit::AddSecondaryButton(panels, "Console", {&console, &GameConsole::Toggle});
    Kit::AddSecondaryButton(panels, "Timings", {&console, &GameConsole::ToggleAnimation});
    AddSettings(list, hud);
    return hud;
}

}  // namespace

void AddDeveloperOverlay(SceneObject& parent, GameController& controller, const TableScene& table) {
    GameConsole& console = AddConsole(parent.AddChild("GameConsole"), controller.AnimationConfiguration);
    DebugHUD& hud = AddHud(parent.AddChild("DebugHUD"), console);
    // Both fields are needed by DebugHUD::OnStart and so are set here, right after the build. The
    // settings are the controller's own object, which lets the overlay's edits reach the running
    // game.
    hud.configurations = controller.configurations;
    hud.aiDebugs = AddLevelIcons(parent.AddChild("AiDebugIcons"), table);
}

}  // namespace EuchreGame
