/*
 * Exercises panel animation, grid layouts, links, selection, the back button, pause messages and
 * texture scaling. Tests with a UI build a panel under a canvas, act on it and run frames or
 * seconds, since layout, pointer and animation results appear only then. Heard collects what
 * callbacks report, in order, so one string shows both who was called and who was not.
 */
#include "core/utilities/BackButtonController.h"
#include "core/utilities/TessoraCommons.h"
#include "core/utilities/ui/ControlUtilities.h"
#include "core/utilities/ui/GridLayoutAdapters.h"
#include "core/utilities/ui/OpenHyperlinks.h"
#include "core/utilities/ui/TextureExtensions.h"
#include "core/utilities/ui/UiAnimation.h"
#include "drive/Player.h"
#include "engine/scene/Stage.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/GridLayout.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "support/ServiceTest.h"

namespace {

using namespace Tessora;
using namespace Tessora::Utilities::BackButton;
using namespace TessoraCore::Utilities;
using namespace TessoraCore::Utilities::Extensions::TextureExtensions;
using Tessora::Utilities::TessoraCommons;

class UiHelpers : public PhoneServiceTest {
protected:
    // The canvas matters: the animation refuses an object that has none above it.
    static SceneObject& AddPanel(Vec2 size) {
        auto& canvas = SceneObject::Create("Canvas").Add<Canvas>();
        SceneObject& panel = canvas.Object().AddChild("Panel");
        panel.Box().SetSize(size);
        return panel;
    }

    std::string Heard;
};

// It writes into the test's own string through a reference, so that string must outlive it.
struct BackListener final : Trackable, IBackButtonListener {
    BackListener(char name, std::string& heard) : Name(name), Heard(heard) {}
    void OnBackButtonPressed() override { Heard += Name; }

    char Name;
    std::string& Heard;
};

TEST_F(UiHelpers, APanelSlidesInAndOutWhileTheGameIsPaused) {
    SceneObject& panel = AddPanel({400, 300});
    // A scale of 0 stops game time, so the slide has to run on real time.
    Time::SetScale(0);
    UiAnimation::AnimateHorizontalPanel(panel, true, [this] { Heard += "in "; });
    // The panel is put at its start at once, one panel width to the left, before a frame has run.
    EXPECT_EQ(panel.Box().AnchoredPosition().X, -400);
    RunFor(0.55);
    EXPECT_EQ(panel.Box().AnchoredPosition().X, 0);

    UiAnimation::AnimateVerticalPanel(panel, false, [this] { Heard += "replaced "; });
    // A new animation on the same panel replaces the running one, whose callback is then never
    // called, and the vertical offset ends at 0.
    UiAnimation::AnimateHorizontalPanel(panel, false, [this] { Heard += "out"; });
    RunFor(0.55);
    EXPECT_EQ(panel.Box().AnchoredPosition(), (Vec2{-400, 0}));
    EXPECT_EQ(Heard, "in out");
    EXPECT_THROW(UiAnimation::AnimateVerticalPanel(SceneObject::Create("Bare"), true), std::invalid_argument);
}

TEST_F(UiHelpers, GridsFollowTheirWidthAndTheScreensShape) {
    SceneObject& panel = AddPanel({700, 100});
    const auto& grid = panel.Add<GridLayout>(
        GridLayoutSettings{.Padding = Insets::All(20), .CellSize = {150, 50}, .Spacing = {10, 0}});
    auto& columns = panel.Add<FlexibleColumnsGridLayoutAdapter>();
    columns.MinColumnsCount = 2;
    columns.MaxColumnsCount = 5;
    // Padding takes 40, and each column needs 150 plus a gap of 10, with one gap fewer than
    // columns. At 700 that is (660 + 10) / 160, so 4 fit; at 300 one fits and the minimum gives 2;
    // at 2000 twelve fit and the maximum gives 5.
    for (const auto& [width, count] : {std::pair(700.0f, 4), {300.0f, 2}, {2000.0f, 5}}) {
        panel.Box().SetSize({width, 100});
        RunFrames();
        EXPECT_EQ(grid.Settings().ConstraintCount, count);
    }

    panel.Add<NarrowScreenGridLayoutAdapter>().Narrow = {.CellSize = {90, 50}};
    // The switch lies between 2000 / 1080, about 1.85, and 2040 / 1080, about 1.89.
    for (const auto& [height, cellWidth] : {std::pair(2000, 150.0f), {2040, 90.0f}}) {
        Screen::SetShape({.Width = 1080, .Height = height});
        RunFrames();
        EXPECT_EQ(grid.Settings().CellSize.X, cellWidth);
    }
}

TEST_F(UiHelpers, ALinkLightsUpUnderThePointerAndOpensOnATap) {
    SceneObject& panel = AddPanel({300, 60});
    // The text is centred so that a tap in the middle of the screen lands on it.
    panel.Add<Label>("<link=\"https://example.com/terms\">Terms of Service</link>",
                     TextStyle{.Align = TextAlign::Center, .Vertical = VerticalAlign::Middle});
    const auto& links = panel.Add<OpenHyperlinks>();
    RunFrames();
    EXPECT_FALSE(links.IsLinkHighlighted());

    Drive::Player(Running()).TapAt(Screen::Size() / 2);
    RunFrames(2);
    EXPECT_TRUE(links.IsLinkHighlighted());
    EXPECT_THAT(Json(JournalOf()).dump(), testing::HasSubstr("https://example.com/terms"));

    // The pointer hasn't moved, so the highlight must go out because the text changed.
    panel.Get<Label>().SetText("No link");
    RunFrames();
    EXPECT_FALSE(links.IsLinkHighlighted());
}

TEST_F(UiHelpers, AnyControlCanBeSelected) {
    auto& button = AddPanel({50, 50}).Add<Button>();
    UiUtilities::ForceSelect(button);
    // Focus counts for a parent when a control below it is selected.
    EXPECT_TRUE(UiUtilities::IsFocused(*button.Object().Parent()));
    UiUtilities::SetSelection(button, false);
    EXPECT_FALSE(UiUtilities::IsSelected(button));
}

TEST_F(UiHelpers, BackReachesOnlyTheTopLiveListenerEvenAfterAHandlerThrows) {
    Drive::Player player(Running());
    auto& back = BackButtonController::Instance();
    // This handler throws at each press, so the three presses leave three logged exceptions, and
    // the listeners must be reached all the same.
    BackButtonController::OnBackButtonPressedEvent().Add([] { throw InvalidOperation("broken"); });
    // Held in an optional so that it can be destroyed midway without being unregistered.
    std::optional<BackListener> a(std::in_place, 'a', Heard);
    BackListener b('b', Heard);
    back.Register(*a);
    back.Register(b);
    // Registering again moves a to the top without a second entry: the first press reaches a, the
    // second b, and the third nobody.
    back.Register(*a);

    player.PressKey(Key::Back);
    a.reset();
    player.PressKey(Key::Back);
    back.Unregister(b);
    player.PressKey(Key::Back);
    EXPECT_EQ(Heard, "ab");
    EXPECT_EQ(Logged(LogLevel::Exception).size(), 3u);
}

TEST_F(UiHelpers, ABackControllerThatWasPlacedInASceneOutlivesIt) {
    const Handle<BackButtonController> placed =
        SceneObject::Create("Menu").AddChild("Back").Add<BackButtonController>();
    // Asking for the instance takes up the placed controller instead of making another, and it has
    // to happen before the scene is unloaded.
    EXPECT_EQ(&BackButtonController::Instance(), placed.Get());
    Stage::Current().UnloadScene();
    EXPECT_TRUE(placed);
}

TEST_F(UiHelpers, TheGameHearsOnlyLaterPausesAndWaitsForTheGate) {
    using TessoraCore::GlobalEvents::OnApplicationPause;
    using TessoraCore::Initialization::CanProceedToGameplay;
    // Sent before anyone subscribes, so it must not be delivered later.
    Bus().Send(OnApplicationPause(true));
    TessoraCommons::ApplicationPaused([this](bool isPaused) { Heard += isPaused ? "paused" : "resumed"; });
    // A null handler is accepted and must not disturb the next message.
    TessoraCommons::ApplicationPaused(nullptr);
    Bus().Send(OnApplicationPause(false));
    EXPECT_EQ(Heard, "resumed");

    const Task<> gate = TessoraCommons::CanProceedToGameplay();
    RunFor(0.2);
    EXPECT_TRUE(gate.IsRunning());
    // The gate started when nobody could answer, so it must ask again to notice this response.
    Bus().RegisterResponse<CanProceedToGameplay>([] { return CanProceedToGameplay(); });
    RunFor(0.1);
    EXPECT_TRUE(gate.IsDone());
}

TEST(ResizeTexture, AveragesBlocksAndStaysInsideTheSource) {
    Texture source(4, 4, Color::Black());
    source.SetPixel(0, 0, Color::White());
    source.SetPixel(2, 1, Color::White());

    const Texture half = ResizeTexture(source, ImageFilterMode::Average, 0.5f);
    // The block of a result pixel reaches back from its source position. For (0, 0) only the white
    // corner lies inside the source, and for (1, 1) the block covers 1 to 2 both ways, with one
    // white pixel in four: 0.25.
    EXPECT_EQ(half.Pixel(0, 0), Color::White());
    EXPECT_NEAR(half.Pixel(1, 1).R, 0.25f, 0.01f);
    // Pixel 1 of the doubled row lies at 0.5 in the source, halfway between white and black.
    EXPECT_NEAR(ResizeTexture(source, ImageFilterMode::Biliner, 2).Pixel(1, 0).R, 0.5f, 0.01f);
    // 15 / 4 is 3.75 and must give pixel 3, since 4 is outside the source.
    EXPECT_EQ(ResizeTexture(source, ImageFilterMode::Nearest, 4).Pixel(15, 15), Color::Black());
}

}  // namespace
