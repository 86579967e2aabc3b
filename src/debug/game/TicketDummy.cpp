/*
 * Loads a scripted deal and offers its cards to the deck. TicketDummy parses and checks the script
 * when it awakes, and TicketDeal passes its cards on. Callers must see IsTicketReady return true
 * before they ask for a card.
 */
#include "debug/game/TicketDummy.h"

#include <memory>

#include "base/Log.h"
#include "base/json/Serialization.h"
#include "engine/app/Application.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PreferenceStore.h"

namespace EuchreGame {

TicketSettings TicketSettings::Load() {
    TicketSettings settings{.ticket = Resources::LoadText("game/scripted-deal.txt")};
    // The ticket is not among the described fields, so the JSON sets the two switches and leaves
    // the text alone.
    FromJson(Resources::LoadJson("game/scripted-deal.json"), settings);
    return settings;
}

void TicketDummy::OnAwake() {
    // Leaving here keeps ticketReady false and the stored preferences untouched.
    if (!Application::Facts().IsEditor || !_settings.useTicketDummy) return;
    if (_settings.deleteStoredPreferences) {
        Log::Info("Deleting the stored preferences for the scripted deal.");
        PreferenceStore::DeleteAll();
    }
    _script = DealScript::Parse(_settings.ticket);
    ticketReady = _script.IsPlayable();
    if (!ticketReady) Log::Error("The scripted deal is not used: it needs a trump card and 20 more, all different.");
}

bool TicketDeal::IsTicketReady() const {
    const auto ticket = TicketDummy::Instance();
    return ticket && ticket->UsingTicketDummy();
}

CardPtr TicketDeal::TrumpCard() const {
    // Each call makes a new Card, so the script's own copy cannot be changed through it.
    return std::make_shared<Card>(TicketDummy::Instance()->TrumpCard());
}

CardPtr TicketDeal::GetTicketDummyCard(Seat seat, int placeInHand) const {
    return std::make_shared<Card>(TicketDummy::Instance()->GetTicketDummyCard(seat, placeInHand));
}

}  // namespace EuchreGame
