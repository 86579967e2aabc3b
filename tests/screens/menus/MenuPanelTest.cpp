/*
 * Drives a panel of menu pages with taps, the back key and stepped frames, then checks which page
 * shows, what the rows display and whether the game may run. The fixture builds a canvas, a panel,
 * a first page that holds the rows and a privacy page, runs a frame and opens the panel, so a test
 * begins with the panel open. The toggle test builds its own object instead and leaves the panel
 * alone.
 */
#include "engine/time/Time.h"
#include "kit/Surfaces.h"
#include "screens/menus/legal/UiConsentAndPrivacy.h"
#include "screens/menus/panel/PanelLayout.h"
#include "screens/menus/panel/ToggleCustomView.h"
#include "support/DesktopTest.h"

namespace EuchreGame::UI {
namespace {

class MenuPanelTest : public DesktopTest {
protected:
    /// The first page takes the rows.
    void OnEngineStarted() override {
        // The base switches the phone on, so it runs before any object is made.
        DesktopTest::OnEngineStarted();
        SceneObject::Instantiate("Menus", [this](SceneObject& canvas) {
            Kit::MakeCanvas(canvas, 0);
            const PanelLayout layout = PanelLayout::Build(canvas, "Panel");
            Panel = layout.Panel;
            const auto [first, list] = layout.AddPage<UiMenu>("First");
            first.back = "To first";
            Panel->FirstMenu = first;
            Panel->SetElementsParent(*list.Content);

            Privacy = layout.AddPage<UiConsentAndPrivacy>("Privacy").first;
            Privacy->defaultScreen = Privacy->Object().AddChild("Default");
            Privacy->enterZipCode = Privacy->Object().AddChild("Zip");
            Privacy->sellData = Privacy->Object().AddChild("Sell");
        });
        RunFrames();
        Panel->Open();
    }

    Handle<UiParentPanel> Panel;
    Handle<UiConsentAndPrivacy> Privacy;
};

TEST_F(MenuPanelTest, BackLeavesASubScreenFirstAndThePageSecond) {
    Panel->PushMenu(*Privacy);
    RunFor(0.6);
    Privacy->GoToZipCode();
    Tap("To first");
    EXPECT_TRUE(Privacy->defaultScreen->IsActive());
    EXPECT_FALSE(Privacy->enterZipCode->IsActive());

    // The tap above left a sub-screen and kept the page; with the default screen showing again,
    // Back takes the page itself off.
    PressKey(Key::Back);
    RunFor(0.6);
    EXPECT_TRUE(Panel->FirstMenu->IsCurrent());
    EXPECT_FALSE(IsVisible("To first"));
    EXPECT_EQ(Panel->FirstMenu->Box().AnchoredPosition(), Vec2());

    // This takes the first menu off and the scale stays 0. The next pop finds nothing left, and
    // that one sets it to 1.
    Panel->PopMenu();
    EXPECT_EQ(Time::Scale(), 0);
    Panel->PopMenu();
    EXPECT_EQ(Time::Scale(), 1) << "only a pop of nothing lets the game run";
}

TEST_F(MenuPanelTest, RowsShowWhatTheirTapGivesAndAToggleKeepsItsDefaultToItself) {
    std::vector<bool> heard;
    const Sprite deck = Sprite::Load("table/deck");
    const UiToggle& toggle = Panel->AddToggle("Switch me", true, [&](bool isOn) { heard.push_back(isOn); });
    const UiButtonText& text = Panel->AddButtonText("Level", "Easy", [] { return "Hard"; });
    const UiButtonMultiple& pictures = Panel->AddButtonMultiple("Pictures", {}, [&] { return deck; }, false);
    RunFor(0.6);
    EXPECT_EQ(toggle.Background->Tint(), toggle.BackgroundColorOn) << "it slides while the game is paused";

    for (const auto* row : {"Switch me", "Level", "Pictures"}) Tap(row);
    // One entry: the default of true was not reported when the row was made, and the tap turned it
    // to false.
    EXPECT_EQ(heard, std::vector{false});
    EXPECT_EQ(text.Text->Text(), "Hard");
    EXPECT_EQ(pictures.Image.back()->GetSprite(), deck);
    EXPECT_FALSE(pictures.Separator);
}

TEST_F(MenuPanelTest, ACustomToggleTakesNoTapUntilItsMarkerHasArrived) {
    // The open panel holds the game paused, so the scale goes back to 1 before the marker is
    // timed.
    Time::SetScale(1);
    SceneObject& object = SceneObject::Create("Toggle");
    auto& toggle = object.Add<Toggle>();
    auto& view = object.Add<ToggleCustomView>();
    view.markerBackground = object.Add<Image>();
    view.markerForeground = object.AddChild("Marker").Add<Image>();
    view.posEnabled = {20, 0, 0};
    view.isOnSprite = Sprite::Load("icons/check");

    toggle.SetOn(true);
    // 0.25 s is 15 frames, and the marker is still under way. The 0.1 s below adds 6, so it must
    // arrive between frames 15 and 21.
    RunFor(0.25);
    EXPECT_FALSE(toggle.IsInteractable());
    RunFor(0.1);
    EXPECT_TRUE(toggle.IsInteractable());
    EXPECT_EQ(view.markerForeground->Pose().LocalPosition(), view.posEnabled);
    EXPECT_EQ(view.markerBackground->GetSprite(), view.isOnSprite);
}

}  // namespace
}  // namespace EuchreGame::UI
