// Lets a test say which cards are dealt.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "rules/hooks/IScriptedDeal.h"
#include "rules/hooks/Wiring.h"
#include "support/CardText.h"

namespace EuchreGame {

/// Every deal from now on gives these hands, in seat order, and this up card.
inline void Script(std::array<std::string_view, 4> hands, std::string_view up) {
    struct ScriptedDeal : IScriptedDeal {
        std::array<std::string_view, 4> Hands;
        std::string_view Up;

        bool IsTicketReady() const override { return true; }
        CardPtr TrumpCard() const override { return CardOf(Up); }
        CardPtr GetTicketDummyCard(Seat seat, int place) const override {
            return CardsOf(Hands[static_cast<int>(seat)]).at(place);
        }
    };

    const auto deal = std::make_shared<ScriptedDeal>();
    deal->Hands = hands;
    deal->Up = up;
    Wire<IScriptedDeal>(deal);
}

}  // namespace EuchreGame
