// A deal that a developer has written down, as in assets/game/scripted-deal.txt.
//
// A line with "trump" announces the up card, and one with a seat's name that seat's cards. A card is a rank (n, t, j, q
// or k; anything else is the ace), a blank and a suit (c, h or d; anything else is spades). A dash ends the script.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "rules/Rules.h"
#include "rules/Seat.h"
#include "rules/cards/Card.h"

namespace EuchreGame {

struct DealScript {
    /// Throws std::out_of_range at a seat's sixth card, and at a card without a suit.
    static DealScript Parse(std::string_view text);

    /// Whether there are an up card and four full hands, with no card twice.
    bool IsPlayable() const;

    std::optional<Card> trumpCard;
    std::map<Seat, std::array<std::optional<Card>, Rules::CardsHandAmount>> roundDummy;
};

}  // namespace EuchreGame
