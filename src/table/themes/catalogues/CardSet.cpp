/*
 * Finds a card's sprite by searching the set's entries in order, so the first of any duplicates
 * wins.
 */
#include "table/themes/catalogues/CardSet.h"

#include <algorithm>

namespace EuchreGame {

Sprite CardSet::GetSprite(Rank rank, Suit suit) const {
    const auto found =
        std::ranges::find_if(entries, [&](const CardEntry& entry) { return entry.rank == rank && entry.suit == suit; });
    return found != entries.end() ? found->sprite : Sprite();
}

}  // namespace EuchreGame
