#include "screens/prompts/Prompts.h"

#include <string>
#include <utility>

#include "kit/Surfaces.h"
#include "screens/adaptation/MiddleWindowsPositionAdjuster.h"
#include "screens/notices/OrderUpPopup.h"
#include "screens/notices/PassPopup.h"
#include "screens/prompts/AskBidPopup.h"
#include "screens/prompts/AskConfirmDiscardTrumpPopup.h"
#include "screens/prompts/AskForDiscardPopup.h"
#include "screens/prompts/AskTrumpPopup.h"
#include "screens/prompts/PlateFollower.h"
#include "screens/prompts/YourTurnPopup.h"
#include "table/orientation/GameCanvasScaler.h"

namespace EuchreGame::UI {
namespace {

/// How far over the screen's middle a window's middle lies.
struct Height {
    float Portrait = 0;
    float Notched = 0;
    float Landscape = 0;
};

/// The user's empty place in the trick.
constexpr Height PlayHintHeight{-82, -92, -48};
/// Where the up card lay, which is clear of every prompt that can be open at the same time.
constexpr Height NoticeHeight{40, 40, 70};

/// The questions stand on the user's name plate, so the tokens beside it stay in sight. Those of the bidding have to
/// fit under the up card, and cover the stars, which are still empty then.
constexpr Vec2 BiddingOffset{0, 19};
constexpr Vec2 DiscardOffset{0, 44};

constexpr float TabletSize = 1.15f;
constexpr float ShortPhoneSize = 0.92f;

SceneObject& AddPlace(SceneObject& parent, std::string name, Height height) {
    SceneObject& place = parent.AddChild(std::move(name));
    place.Box().SetAnchoredPosition({0, height.Portrait});
    auto& adjuster = place.Add<MiddleWindowsPositionAdjuster>();
    adjuster.m_Content = place;
    adjuster.m_AdjustPosition = height.Notched;
    adjuster.m_AdjustPositionTablet = height.Landscape;
    return place;
}

SceneObject& AddPlaceAtPlate(SceneObject& parent, std::string name, const SeatParts& seat, Vec2 offset) {
    SceneObject& place = parent.AddChild(std::move(name));
    place.Add<PlateFollower>(seat.Label->Object(), offset);
    return place;
}

}  // namespace

void AddPrompts(const TableScene& table, const std::shared_ptr<Configurations>& configurations,
                WindowRegistry& registry) {
    SceneObject& layer = Kit::AddZoom(*table.GameCanvas, GameCanvasScaler::KitZoom);
    layer.SetName("Prompts");

    for (const auto& [seat, parts] : table.Seats) BuildPassPopup(layer, seat, parts.Label->Object());
    BuildOrderUpPopup(AddPlace(layer, "Notice", NoticeHeight));
    registry.yourTurnPopup = BuildYourTurnPopup(AddPlace(layer, "Hint", PlayHintHeight));

    const SeatParts& user = table.Seats.at(Seat::Bottom);
    SceneObject& bidding = AddPlaceAtPlate(layer, "Bidding", user, BiddingOffset);
    registry.askBidPopup = BuildAskBidPopup(bidding, configurations, user.Hand->Object().Get<HandView>());
    registry.askTrumpPopup = BuildAskTrumpPopup(bidding, configurations);

    SceneObject& discarding = AddPlaceAtPlate(layer, "Discarding", user, DiscardOffset);
    registry.askForDiscardPopup = BuildAskForDiscardPopup(discarding);
    BuildAskConfirmDiscardTrumpPopup(discarding, *registry.askForDiscardPopup);

    for (Window* window : layer.FindAllBelow<Window>()) {
        window->m_SizeModifierTablet = TabletSize;
        window->m_SizeModifierShortPhone = ShortPhoneSize;
    }
}

}  // namespace EuchreGame::UI
