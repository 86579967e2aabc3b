/*
 * Gives a seat its own bubble, which pops up when that seat passes in either bidding round. Each
 * bubble hears the passes of all seats and drops those that are not its own; a match plays the
 * sound, opens the window and grows the bubble. OnShow starts the short delay after which it
 * shrinks and hides.
 */
#include "screens/notices/PassPopup.h"

#include "base/text/Format.h"
#include "kit/Content.h"
#include "screens/prompts/PlateFollower.h"
#include "screens/windows/WindowFrame.h"
#include "table/sounds/Sounds.h"

namespace EuchreGame::UI {
namespace {

/// It lies towards the table's middle, and its tail points back at the plate.
void AddBubble(SceneObject& parent, Seat seat) {
    constexpr Vec2 size{78, 40};
    constexpr float reach = 42;
    constexpr float tailSize = 14;
    constexpr RoundedShape shape{
        .Radius = 14, .ShadowColor = Color::Hex(0, 0.4f), .ShadowBlur = 6, .ShadowOffset = {0, -3}};
    // Only the bottom seat's bubble goes up, to y = 42; the others go down, to y = -42.
    const float up = seat == Seat::Bottom ? 1 : -1;

    SceneObject& bubble = parent.AddChild("Bubble");
    bubble.Add<Image>(Kit::Colors::Text, shape).Box().SetSize(size).SetAnchoredPosition({0, up * reach});

    SceneObject& tail = bubble.AddChild("Tail");
    tail.Add<Image>(Kit::Colors::Text, RoundedShape{.Radius = 2}).Box().SetSize({tailSize, tailSize});
    // Half the height is 20, so the tail's centre lies at y = -19 for the bottom seat and 19 for
    // the others, one unit inside the edge nearest the plate.
    tail.Box().SetAnchoredPosition({0, up * (1 - size.Y / 2)});
    tail.Pose().SetLocalEuler({0, 0, 45});

    Label& text = Kit::AddText(bubble, "Pass", Kit::TextRole::Title, TextAlign::Center);
    text.Object().SetName(Format("Pass{0}", seat));
    text.SetTint(Kit::Colors::Surface);
    text.Box().Fill();
}

}  // namespace

void PassPopup::OnPlayerPass(const IPlayerController& player) {
    if (player.Seat() != seat) return;
    Sounds::Instance()->PlayBid();
    Show();
    Grow();
}

void PassPopup::OnStart() {
    Window::OnStart();
    GameEvents().OnPlayerPassBid.Add(this, &PassPopup::OnPlayerPass);
    GameEvents().OnPlayerPassTrump.Add(this, &PassPopup::OnPlayerPass);
}

void PassPopup::OnShow() {
    // A delay left over from an earlier pass would otherwise close this showing too soon.
    StopAllRoutines();
    StartRoutine(HideAfterDelay());
}

Task<> PassPopup::HideAfterDelay() {
    co_await WaitSeconds(DelayUntilHide);
    ShrinkThen([this] { Hide(); });
}

void BuildPassPopup(SceneObject& parent, Seat seat, SceneObject& namePlate) {
    SceneObject& place = parent.AddChild(Format("Bubble{0}", seat));
    place.Add<PlateFollower>(namePlate);
    auto& popup = AddWindow<PassPopup>(place, Backdrop::None);
    popup.seat = seat;
    AddBubble(*popup.content, seat);
}

}  // namespace EuchreGame::UI
