/*
 * Copies the layout's values for each seat into the components that move its hand, slot and label.
 * Each run overwrites them all, so it can be repeated to return to the layout.
 */
#include "table/scene/SeatPlaces.h"

#include <array>

namespace EuchreGame {
namespace {

/// By seat. They leave the top left corner of every card of a trick in sight.
constexpr std::array SlotDepths{-0.09f, -0.03f, 0.0f, -0.06f};

void PlaceHand(SpriteAxisLayout& hand, const SeatLayout& place) {
    hand.Anchor = place.HandAnchor;
    hand.NormalAnchor = 0.5f;
    auto& orientation = hand.Object().Get<SpriteLayoutOrientationView>();
    orientation.offsetPortrait = 0;
    orientation.offsetLandscape = place.HandOffsetLandscape;
}

// The same depth goes with all three positions, so the order in which the cards overlap does not
// change with the screen.
void PlaceSlot(TableSlotViewOrientation& slot, const SeatLayout& place, float depth) {
    slot.positionPortrait = Vec3::From(place.SlotPortrait, depth);
    slot.positionPortraitVeryLongAspectRatio = Vec3::From(place.SlotVeryLong, depth);
    slot.positionLandscape = Vec3::From(place.SlotLandscape, depth);
}

void PlaceLabel(AnchorOrientationView& label, const SeatLayout& place) {
    label.offsetPortrait = place.LabelPortrait;
    label.offsetLandscape = place.LabelLandscape;
    // Has to follow both assignments, or the introduction would slide the label to the former
    // offsets.
    label.UpdateOriginalOffsets();
}

}  // namespace

void PlaceSeats(const TableScene& table, const TableLayout& layout) {
    for (const auto& [seat, place] : layout.Seats) {
        const SeatParts& parts = table.Seats.at(seat);
        PlaceHand(*parts.Hand, place);
        PlaceSlot(*parts.Slot, place, SlotDepths.at(static_cast<std::size_t>(seat)));
        PlaceLabel(*parts.Label, place);
    }
}

}  // namespace EuchreGame
