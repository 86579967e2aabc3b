/*
 * Builds everything on the table that holds cards: a template for card objects, one hand and one
 * trick slot for each seat, and the places off screen where cards start or leave. Hands and slots
 * get their components here but not their positions, which `PlaceSeats` fills in later through the
 * handles kept in `table.Seats`.
 */
#include <array>

#include "base/text/Format.h"
#include "engine/ui/TapArea.h"
#include "table/cards/CardSelector.h"
#include "table/cards/CardSizer.h"
#include "table/cards/CardViewRegistry.h"
#include "table/hands/HandRegistry.h"
#include "table/scene/TableParts.h"
#include "table/tricks/DiscardPileView.h"
#include "table/tricks/TableSlotView.h"
#include "table/tricks/WinnerTrickCardGlow.h"

namespace EuchreGame::TableParts {
namespace {

/// By seat.
constexpr std::array HandAngles{0.0f, -90.0f, 180.0f, 90.0f};

SpriteAxisLayout& AddHand(SceneObject& hands, Seat seat, const TableLayout& layout, const Settings& settings) {
    const SeatLayout& place = layout.Seats.at(seat);
    SceneObject& hand = AddPlace(hands, Format("Hand{0}", seat), {0, 0, HandDepth});
    hand.Pose().SetLocalEuler({0, 0, HandAngles.at(static_cast<std::size_t>(seat))});
    hand.Add<HandView>(seat, settings);
    hand.Add<SpriteLayoutOrientationView>();
    hand.Add<HandFan>(place.FanPortrait, place.FanLandscape);

    if (seat == Seat::Left || seat == Seat::Right) {
        hand.Add<SpriteVerticalLayout>().InvertContentSize = true;
        // The side hands run along the view's height, which is twice the zoom: 12 units for a zoom
        // of 6.
        hand.Get<SpriteAxisLayout>().Size = 2 * layout.Zoom;
    } else {
        auto& row = hand.Add<SpriteHorizontalLayout>();
        row.IsAnchoredSize = true;
        // A margin of 0.1 would stretch the row from 0.1 to 0.9 of the view.
        row.AnchorSizeMin = layout.HandMargin;
        row.AnchorSizeMax = 1 - layout.HandMargin;
    }
    hand.Add<SpriteSorting>();

    return hand.Get<SpriteAxisLayout>();
}

TableSlotViewOrientation& AddSlot(SceneObject& slots, Seat seat, const Settings& settings) {
    SceneObject& slot = slots.AddChild(Format("Slot{0}", seat));
    slot.Add<TableSlotView>(seat, settings);
    slot.Add<WinnerTrickCardGlow>(seat).gameGlow = AddSprite(slot, "Glow", "winner-glow", Layer::Deck).Object();

    auto& orientation = slot.Add<TableSlotViewOrientation>();
    // The camera must be in the scene by now, so `BuildTable` makes it before the cards.
    orientation.gameCamera = Scenes::Find<Camera>();
    return orientation;
}

}  // namespace

SceneObject& AddCards(SceneObject& root, const TableLayout& layout, const Settings& settings, TableScene& table) {
    SceneObject& cards = root.AddChild("Cards");
    cards.Add<CardSelector>();
    auto& registry = cards.Add<CardViewRegistry>();
    registry.startPosition = AddPlaceOffScreen(cards, "StartPosition", Seat::Top);
    // The template outlives this call, so it holds its own share of the settings.
    registry.cardViewTemplate = [settings](SceneObject& card) {
        MakeCard(card, settings);
        card.Add<CardSizer>();
        card.Add<SpriteLayoutElement>();
        // The reference stays valid because the card owns the tap area that keeps it. The selector
        // is looked up afresh each time the area is asked.
        card.Add<TapArea>().IsWilling = [&card] { return CardSelector::Instance()->Awaits(card.Get<CardView>()); };
    };

    SceneObject& hands = cards.AddChild("Hands");
    hands.Add<HandRegistry>();
    SceneObject& slots = cards.AddChild("Slots");
    auto& pile = AddPlaceOffScreen(cards, "DiscardPile", Seat::Right).Add<DiscardPileView>();
    for (const Seat seat : EnumValues<Seat>) {
        table.Seats[seat].Hand = AddHand(hands, seat, layout, settings);
        table.Seats[seat].Slot = AddSlot(slots, seat, settings);
        pile.anchorRegistry[seat] = AddPlaceOffScreen(cards, Format("Tricks{0}", seat), seat);
    }
    return cards;
}

}  // namespace EuchreGame::TableParts
