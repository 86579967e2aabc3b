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

/// Between the up card and the user's hand, so that neither is hidden.
constexpr Height QuestionHeight{-108, -108, -98};
/// The user's empty place in the trick.
constexpr Height PlayHintHeight{-80, -80, -40};
/// The partner's place in the trick, which is clear of every prompt.
constexpr Height NoticeHeight{130, 130, 150};

SceneObject& AddPlace(SceneObject& parent, std::string name, Height height) {
    SceneObject& place = parent.AddChild(std::move(name));
    place.Box().SetAnchoredPosition({0, height.Portrait});
    auto& adjuster = place.Add<MiddleWindowsPositionAdjuster>();
    adjuster.m_Content = place;
    adjuster.m_AdjustPosition = height.Notched;
    adjuster.m_AdjustPositionTablet = height.Landscape;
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

    SceneObject& questions = AddPlace(layer, "Questions", QuestionHeight);
    auto& usersHand = table.Seats.at(Seat::Bottom).Hand->Object().Get<HandView>();
    registry.askBidPopup = BuildAskBidPopup(questions, configurations, usersHand);
    registry.askTrumpPopup = BuildAskTrumpPopup(questions, configurations);
    registry.askForDiscardPopup = BuildAskForDiscardPopup(questions);
    BuildAskConfirmDiscardTrumpPopup(questions, *registry.askForDiscardPopup);
}

}  // namespace EuchreGame::UI
