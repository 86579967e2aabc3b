// How a seat puts its question to the user.
#pragma once

#include "rules/cards/Suit.h"

namespace EuchreGame {

/// Reached through `Wired`. The answers come back through the `GameController`.
class IPrompts {
public:
    virtual ~IPrompts() = default;

    virtual void ShowBidPopUp(bool /*isDealerPartner*/) {}
    virtual void ShowTrumpPopup(Suit /*turnedDown*/, bool /*isDealer*/, bool /*isDealerPartner*/) {}
    virtual void ShowDiscardPopup() {}
    virtual void ShowYourTurnPopup() {}
};

}  // namespace EuchreGame
