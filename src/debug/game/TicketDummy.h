// The scripted deal, which replaces the shuffle in the editor.
#pragma once

#include <string>
#include <utility>

#include "core/utilities/SceneSingleton.h"
#include "debug/game/DealScript.h"
#include "rules/hooks/IScriptedDeal.h"

namespace EuchreGame {

struct TicketSettings {
    /// Those of assets/game/scripted-deal.json, with the script beside it.
    static TicketSettings Load();

    bool useTicketDummy = false;
    /// Starts from a fresh install, so that no stored game is resumed in place of the deal.
    bool deleteStoredPreferences = false;
    std::string ticket;
};
BOOST_DESCRIBE_STRUCT(TicketSettings, (), (useTicketDummy, deleteStoredPreferences))

/// Reads its script once, and outlives the scene. A script that is not a whole deal is logged and left unused.
class TicketDummy final : public SceneSingleton<TicketDummy> {
public:
    explicit TicketDummy(TicketSettings settings) : _settings(std::move(settings)) { DontDestroyOnSceneLoad = true; }

    bool UsingTicketDummy() const { return ticketReady; }
    /// These two are for a script that is in use.
    Card TrumpCard() const { return _script.trumpCard.value(); }
    Card GetTicketDummyCard(Seat seat, int number) const { return _script.roundDummy.at(seat).at(number).value(); }

private:
    void OnAwake() override;

    TicketSettings _settings;
    DealScript _script;
    bool ticketReady = false;
};

/// Gives the deck the cards of the `TicketDummy`, when there is one.
class TicketDeal final : public IScriptedDeal {
public:
    bool IsTicketReady() const override;
    CardPtr TrumpCard() const override;
    CardPtr GetTicketDummyCard(Seat seat, int placeInHand) const override;
};

}  // namespace EuchreGame
