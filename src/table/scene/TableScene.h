// The table's half of the game scene: the camera, the cloth, the cards, the seats and the canvas over them.
#pragma once

#include <map>
#include <memory>

#include "engine/text/WorldText.h"
#include "rules/configs/Configurations.h"
#include "table/animation/StartGameElementsAnimation.h"
#include "table/deal/ShuffleAnimation.h"
#include "table/indicators/CoinView.h"
#include "table/layout/SpriteAxisLayout.h"
#include "table/orientation/OrientationViews.h"

namespace EuchreGame {

struct SeatParts {
    Handle<SpriteAxisLayout> Hand;
    Handle<TableSlotViewOrientation> Slot;
    /// The name plate, with the stars and the tokens below it in the hierarchy.
    Handle<AnchorOrientationView> Label;
    /// Its object takes taps on the whole plate.
    Handle<WorldText> Name;
};

/// What the rest of the scene is built on and wired to.
struct TableScene {
    /// For the top bar and the windows. `GameCanvasScaler` gives its units.
    Handle<SceneObject> GameCanvas;
    std::map<Seat, SeatParts> Seats;
    Handle<StartGameElementsAnimation> Introduction;
    Handle<ShuffleAnimation> Shuffle;
    Handle<DummyDeck> Deck;
    Handle<CoinView> DealerCoin;
};

/// For a scene that is being built, and has the themes, the sounds and the game logic too.
TableScene BuildTable(const std::shared_ptr<const Configurations>& configurations);

}  // namespace EuchreGame
