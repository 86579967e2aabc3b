/*
 * Builds a new game or reconnects a stored one, and answers questions about its players, hands,
 * teams and score. Both paths seat the players first, since ids, seats and teams come from that
 * step, and then point the dealer logic at this game and its configuration. Lookups share one
 * search that throws when nothing matches, so callers get a reference and never a null.
 */
#include "rules/match/Game.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/Errors.h"
#include "base/text/Format.h"
#include "rules/Rules.h"
#include "rules/hooks/IGameAnalytics.h"
#include "rules/hooks/Wiring.h"

namespace EuchreGame {
namespace {

/// The first of `items` whose `key` is `wanted`. `error` is the format of the message when there is none.
const auto& Require(const auto& items, auto key, auto wanted, std::string_view error) {
    // The key may be a member function or a data member, since the search invokes it on each item,
    // through the pointer where the list holds pointers.
    const auto found = std::ranges::find(items, wanted, key);
    if (found == items.end()) throw std::invalid_argument(Format(error, wanted));
    return *found;
}

}  // namespace

Game::Game(std::shared_ptr<Configurations> configurations, PlayerList players) {
    // Has to come first: the hands below copy the id and seat that each player receives here, and
    // the dealer logic needs the configuration.
    SeatPlayers(std::move(configurations), std::move(players));
    _deck = PileHelper::GetDeckShuffled();
    for (const IPlayerController* player : _players) {
        _hands.push_back(std::make_shared<Hand>(player->Id(), player->Seat()));
    }
    _dealerLogic = EuchreGame::DealerLogic(*_configs, *this, _players);

    // Writes into the shared configuration, so everyone holding it sees the new variants. The
    // analytics call below reports these values and must follow.
    _configs->StickToTheDealer = _configs->ApplyStickToTheDealerNextRound;
    _configs->CanadianLoner = _configs->ApplyCanadianLonerNextRound;
    Wired<IGameAnalytics>().SendGameStartInfoEvents(_configs->StickToTheDealer, _configs->CanadianLoner);
}

// Reconnects a game that was read from storage. The dealer logic is repointed before the players
// are renumbered, because that step reads the players and the current round. The variants chosen
// for the next game are not applied here, so a resumed game keeps those already in force.
Game& Game::InjectConfigAndPlayers(Game& game, std::shared_ptr<Configurations> configs, PlayerList players) {
    game.SeatPlayers(std::move(configs), std::move(players));
    game._dealerLogic.SetPlayers(game._players);
    game._dealerLogic.SetConfigs(*game._configs);
    game._dealerLogic.SetGame(game);
    game._dealerLogic.UpdatePlayerOrderBasedOnCurrentStarterSeat();
    return game;
}

void Game::SeatPlayers(std::shared_ptr<Configurations> configurations, PlayerList players) {
    // Checked before anything is assigned, so a wrong count leaves the game as it was.
    if (players.size() != Rules::PlayersAmount) {
        throw std::invalid_argument(Format("Invalid players register: can't be different from {0}, current is {1}",
                                           Rules::PlayersAmount, players.size()));
    }
    _configs = std::move(configurations);
    _players = std::move(players);
    // The position in the list decides both id and seat: the player at index 2 gets id 2 and the
    // seat whose value is 2. In a new game the deck, hands and dealer logic do not exist yet when
    // Initialize runs.
    for (int id = 0; id < Rules::PlayersAmount; ++id) _players[id]->Initialize(*this, id, static_cast<Seat>(id));
    // Partners are found by seat, so this must follow the loop above. The teams point to the
    // players and are rebuilt whenever new ones are seated.
    _teams = {Team(TeamType::Us, {&MutablePlayer(Seat::Bottom), &MutablePlayer(Seat::Top)}),
              Team(TeamType::Them, {&MutablePlayer(Seat::Left), &MutablePlayer(Seat::Right)})};
}

const Configurations& Game::Configs() const {
    if (!_configs) throw InvalidOperation("The stored game has not been given its configuration.");
    return *_configs;
}

const IPlayerController& Game::GetPlayer(Seat seat) const {
    return *Require(_players, &IPlayerController::Seat, seat, "Invalid player seat: {0}");
}

IPlayerController& Game::MutablePlayer(Seat seat) {
    // The list is searched as const, but that covers only the pointers in it; the player itself
    // can still be changed.
    return *Require(_players, &IPlayerController::Seat, seat, "Invalid player seat: {0}");
}

const ITeam& Game::GetTeam(TeamType teamType) const {
    return Require(_teams, &Team::TeamType, teamType, "Invalid team name: {0}");
}

const Hand& Game::GetHand(Seat seat) const {
    return *Require(_hands, &Hand::Seat, seat, "Invalid player seat: {0}");
}

Hand& Game::MutableHand(Seat seat) {
    return *Require(_hands, &Hand::Seat, seat, "Invalid player seat: {0}");
}

const Hand& Game::GetHand(int id) const {
    return *Require(_hands, &Hand::Id, id, "Invalid player id: {0}");
}

std::optional<TeamType> Game::GetWinnerTeam() const {
    for (const TeamType team : EnumValues<TeamType>) {
        // Teams are tested in the order of the enum, so if both had reached the maximum, the first
        // one listed would be returned.
        if (GetScore(team) >= Rules::MaxScore) return team;
    }
    return std::nullopt;
}

const IPlayerController& Game::GetPartner(const IPlayerController& player) const {
    return GetTeam(player.Team()).GetPartner(player.Seat());
}

void Game::ShuffleDeckUp() {
    // The new deck does not depend on the old hands, so cards left in them would exist twice.
    for (const HandPtr& hand : _hands) hand->Clean();
    _deck = PileHelper::GetDeckShuffled();
}

void Game::SortHandsAccordingToTrump() {
    // Every hand is sorted by the current round's trump, so a round must have been started.
    for (const HandPtr& hand : _hands) hand->SortAndMoveTrumpToEnd(_history.CurrentRound().TrumpInfo.Trump);
}

std::string Game::ToString() const {
    std::string text = "Game DATA: ";
    const auto addLine = [&text](int indent, std::string_view label, const auto& value) {
        // Each entry starts its own line, so the text added before it needs no line break at its
        // end.
        text += "\n" + std::string(indent, ' ') + Format("{0} : {1}", label, value);
    };

    addLine(20, "DECK", _deck);
    addLine(20, "Current State ID", _currentStateId);
    addLine(20, "IsGameInProgress", _isGameInProgress);
    addLine(20, "IsTurnInProgress", _isTurnInProgress);
    addLine(20, "IsTrickInProgress", _isTrickInProgress);
    addLine(20, "IsRoundInProgress", _isRoundInProgress);
    addLine(20, "IsRoundInShuffleState", _isRoundInShufflingState);
    for (const HandPtr& hand : _hands) text += hand->ToString() + "\n";
    for (const ConstRoundPtr& round : _history.Rounds()) text += round->ToString() + "\n";

    text += Format("Starter seat : {0}", _dealerLogic.StarterSeat);
    addLine(24, "CurrentSeat", _dealerLogic.CurrentSeat);
    addLine(24, "DealerSeat", _dealerLogic.DealerSeat);
    addLine(24, "TrumpSeat", _dealerLogic.TrumpSeat);
    return text;
}

}  // namespace EuchreGame
