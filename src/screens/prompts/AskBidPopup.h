// The first bidding round's question: order up the up card, or pass.
#pragma once

#include <string_view>

#include "engine/ui/Label.h"
#include "rules/cards/Card.h"
#include "screens/prompts/BiddingPopup.h"
#include "table/hands/HandView.h"

namespace EuchreGame::UI {

class AskBidPopup final : public BiddingPopup {
public:
    static constexpr std::string_view OrderUpTrumpText = "Order up trump";
    static constexpr std::string_view OrderUpAloneText = "Order up alone";

    /// Under the Canadian loner rule the dealer's partner can only go alone.
    void Show(bool isDealerPartner);

    Handle<Label> question;
    Handle<Image> candidate;
    Handle<Button> pickUpTrump;
    Handle<Label> tmpTextOrderUpButton;
    Handle<SceneObject> canadianLonerWarningMessage;
    Handle<HandView> m_BottomPlayerHandView;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;

private:
    static constexpr double OrderUpDelay = 2;

    void Pass();
    void OrderUp();
    Task<> SendOrderUp();

    ConstCardPtr Candidate;
};

/// Adds the popup to `parent`, whose units are the kit's.
AskBidPopup& BuildAskBidPopup(SceneObject& parent, std::shared_ptr<Configurations> configurations, HandView& usersHand);

}  // namespace EuchreGame::UI
