// The second bidding round's question: name trump, or pass.
#pragma once

#include "rules/rounds/Bidding.h"
#include "screens/prompts/BiddingPopup.h"

namespace EuchreGame::UI {

/// The game does not check the answer: the buttons that are shown keep it within the rules.
class AskTrumpPopup final : public BiddingPopup {
public:
    /// `suit` is the one that was turned down. Nobody has to go alone in this round, not even the dealer's partner.
    void Show(Suit suit, bool isDealer, bool isPartnerOfDealer);

    bool IsStickToTheDealer() const { return configurations->StickToTheDealer; }

    Handle<Button> pickUpClubs;
    Handle<Button> pickUpDiamonds;
    Handle<Button> pickUpHearts;
    Handle<Button> pickUpSpades;
    /// Stands in the place of a stuck dealer's pass button.
    Handle<SceneObject> stuckDealerMessage;

protected:
    void OnCreate() override;

private:
    Button& ButtonOf(Suit suit) const;
    /// A stuck dealer cannot pass, and may name any suit.
    bool IsStuck(bool isDealer) const { return isDealer && IsStickToTheDealer(); }

    void ResetSuitButtons() const;
    void UpdateSuitButton(Suit suit, bool isDealer) const;
    void UpdatePassButton(bool isDealer) const;
    void UpdateGoingAloneButton() const;
    void Answer(TrumpDecisionType decision);
};

/// Adds the popup to `parent`, whose units are the kit's.
AskTrumpPopup& BuildAskTrumpPopup(SceneObject& parent, std::shared_ptr<Configurations> configurations);

}  // namespace EuchreGame::UI
