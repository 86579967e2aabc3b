// The trump suit's badge, beside the seat that made it.
#pragma once

#include <map>

#include "engine/graphics/SpriteRenderer.h"
#include "rules/match/IGame.h"

namespace EuchreGame {

/// It also records the maker in the game, which is how the badge comes back in a resumed one.
class TrumpView final : public Component {
public:
    explicit TrumpView(Seat seat) : _seat(seat) {}

    void Show();
    void Hide() { content->Object().SetActive(false); }
    void ElectTrump(Suit trump);
    /// Empty for a suit that has none.
    Sprite GetSprite(Suit suit) const;

    std::map<Suit, Sprite> sprites;
    Handle<SpriteRenderer> content;

protected:
    void OnStart() override;

private:
    void OnTrumpMade(Seat maker, Suit trump);
    void OnLoadGame(const IGame& game);

    Seat _seat;
};

}  // namespace EuchreGame
