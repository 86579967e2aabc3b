/*
 * Gathers the hand views below its object once, on awake, and answers seat lookups and table-wide
 * switches from that list. A hand added later is not found.
 */
#include "table/hands/HandRegistry.h"

#include <algorithm>

namespace EuchreGame {
namespace {

// Bottom is left out: that is the user's seat, whose cards are dealt face up.
constexpr Seat OtherSeats[] = {Seat::Top, Seat::Left, Seat::Right};

}  // namespace

Handle<HandView> HandRegistry::GetHandView(Seat seat) const {
    const auto found = std::ranges::find(_handViewRegistry, seat, &HandView::Seat);
    return found == _handViewRegistry.end() ? nullptr : *found;
}

void HandRegistry::DisableAllInput(bool affectColor) {
    for (const Handle<HandView>& hand : _handViewRegistry) hand->DisableHandInput(affectColor);
}

void HandRegistry::SetStateOfHandView(bool state) {
    for (const Handle<HandView>& hand : _handViewRegistry) hand->SetStateOfCardViews(state);
}

void HandRegistry::RevealCards() {
    // Counts on a hand view for each of these three seats, as the handle is used untested.
    for (const Seat seat : OtherSeats) GetHandView(seat)->RevealHand();
}

void HandRegistry::HideCards() {
    for (const Seat seat : OtherSeats) GetHandView(seat)->HideHand();
}

void HandRegistry::OnAwake() {
    for (HandView* hand : Object().FindAllBelow<HandView>()) _handViewRegistry.emplace_back(hand);
    // No hand takes input until EnableInput names its seat.
    DisableAllInput(true);
}

}  // namespace EuchreGame
