/*
 * Keeps track of the dealer, the starter and the current seat as plain seat values, and looks the
 * players up by seat when they are needed. Choosing a dealer also resets the starter and the turn,
 * then renumbers the players. The game and the configuration are held by pointer only, so both
 * must outlive this object.
 */
#include "rules/match/DealerLogic.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/text/Format.h"
#include "core/diagnostics/CrashBreadcrumbHistory.h"
#include "core/utilities/ArrayExtensions.h"
#include "rules/Rules.h"
#include "rules/match/IGame.h"

namespace EuchreGame {
namespace {

// Matches on the seat that a player reports, not on its place in the list, so players must have
// been given their seats first.
IPlayerController& Find(const PlayerList& players, Seat seat) {
    const auto found = std::ranges::find(players, seat, &IPlayerController::Seat);
    if (found == players.end()) throw std::invalid_argument(Format("Can't find a player with the seat {0}", seat));
    return **found;
}

}  // namespace

DealerLogic::DealerLogic(const Configurations& configurations, const IGame& game, PlayerList players)
    : _game(&game), _configs(&configurations) {
    SetPlayers(std::move(players));
}

void DealerLogic::SetPlayers(PlayerList players) {
    if (players.size() != Rules::PlayersAmount) {
        throw std::invalid_argument(Format("Invalid number of players: {0}", players.size()));
    }
    _players = std::move(players);
}

const IPlayerController& DealerLogic::GetPlayer(Seat seat) const {
    return Find(_players, seat);
}

IPlayerController& DealerLogic::GetPlayer(Seat seat) {
    return Find(_players, seat);
}

Seat DealerLogic::PredictNextPlayerSeatClockwise(Seat seat) const {
    switch (seat) {
        case Seat::Bottom: return Seat::Left;
        case Seat::Left: return Seat::Top;
        case Seat::Top: return Seat::Right;
        case Seat::Right: return Seat::Bottom;
    }
    throw std::out_of_range(Format("seat: {0}", seat));
}

void DealerLogic::DecideDealer(std::optional<Seat> lastDealer, std::optional<bool> /*lastGameIsTie*/) {
    const Seat next =
        lastDealer ? PredictNextPlayerSeatClockwise(*lastDealer) : ArrayExtensions::RandomItem(EnumValues<Seat>);
    // The developer's choice replaces the rotation. Otherwise a last dealer at Right gives Bottom,
    // and the seat after it, Left, starts.
    DealerSeat = _configs->HasDesiredDealer ? _configs->DealerSeat : next;
    CrashBreadcrumbHistory::LogHistory("Decided dealer for this round to be : {0}", DealerSeat);
    ChangeStarterPlayerToNextOneClockwise(true);
}

void DealerLogic::SetStarterPlayerToAndUpdatePlayerOrder(Seat seat, bool changeOrder) {
    // The turn moves with the starter even when the order numbers are left alone.
    StarterSeat = CurrentSeat = seat;
    if (changeOrder) UpdatePlayerOrderBasedOnCurrentStarterSeat();
}

void DealerLogic::ChangeStarterPlayerToNextOneClockwise(bool changeOrderOfPlayers) {
    SetStarterPlayerToAndUpdatePlayerOrder(PredictNextPlayerSeatClockwise(DealerSeat), changeOrderOfPlayers);
}

void DealerLogic::UpdatePlayerOrderBasedOnCurrentStarterSeat() {
    // Needs the current round, which knows who sits out. If Bottom starts but sits out, Left gets
    // 1, Top 2, Right 3 and Bottom 4, while StarterSeat itself stays Bottom.
    const bool sitsOut = _game->CurrentRound().SitsOut(StarterSeat);
    Seat seat = sitsOut ? PredictNextPlayerSeatClockwise(StarterSeat) : StarterSeat;
    for (int order = 1; order <= Rules::PlayersAmount; ++order) {
        GetPlayer(seat).SetOrderOfPlayerInThisTurn(order);
        seat = PredictNextPlayerSeatClockwise(seat);
    }
}

}  // namespace EuchreGame
