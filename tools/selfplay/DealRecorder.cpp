/*
 * Turns the events of a running Euchre game into one JSON record per hand. The start of a round
 * writes down the table, then bids, calls, the dealer's exchange and played cards are appended to
 * "actions", and the end of the hand adds the points and passes the record to the callback. Only
 * one record is open at a time and it is null between hands, so a round must start before its
 * first action.
 */
#include "selfplay/DealRecorder.h"

#include <utility>

namespace SelfPlay {

using namespace EuchreGame;

DealRecorder::DealRecorder(EuchreGameEvents& events, std::function<void(const Json&)> onRecord)
    : _onRecord(std::move(onRecord)) {
    // The counter starts at -1, so the first game is number 0.
    events.OnStartNewGame.Add(this, [this] { ++_gameNumber; });
    events.OnStartNewRound.Add(this, &DealRecorder::Begin);

    events.OnPlayerPassBid.Add(this, [this](const IPlayerController& player) { AddAction(player, "bid", "Pass"); });
    events.OnElectTrumpByOrderUp.Add(this, [this](const IPlayerController&, const IPlayerController& caller,
                                                  const ConstCardPtr&) { AddCall(caller, "bid", "OrderUp"); });
    events.OnDiscardCard.Add(this, &DealRecorder::OnDiscard);
    events.OnPlayerPassTrump.Add(this, [this](const IPlayerController& player) { AddAction(player, "trump", "Pass"); });
    events.OnElectTrumpByChoice.Add(
        this, [this](Suit suit, const IPlayerController& caller) { AddCall(caller, "trump", EnumName(suit)); });
    events.OnPlayCard.Add(this, [this](const IPlayerController& player, const ConstCardPtr& card) {
        AddAction(player, "play", card->ToString());
    });

    events.OnTieRound.Add(this, &DealRecorder::Finish);
    events.OnFinishRound.Add(this, [this](const IGame&) { Finish(); });
    events.OnFinishGame.Add(this, [this](const IGame&) { Finish(); });
}

void DealRecorder::Begin(const IGame& game) {
    // Discards and ties bring no game with them, so the handlers below read this one, and the
    // shared pointer keeps it alive for them.
    _game = game.shared_from_this();
    Json levels = Json::array();
    for (const IPlayerController* player : game.Players()) levels.push_back(EnumName(player->Profile().AiType));
    Json hands = Json::array();
    for (const ConstHandPtr& hand : game.Hands()) {
        Json& cards = hands.emplace_back(Json::array());
        for (const ConstCardPtr& card : hand->Cards()) cards.push_back(card->ToString());
    }

    _record = {
        {"game", _gameNumber},
        {"levels", std::move(levels)},
        {"stick_the_dealer", game.Configs().StickToTheDealer},
        {"canadian_loner", game.Configs().CanadianLoner},
        {"score_before", {game.GetScore(TeamType::Us), game.GetScore(TeamType::Them)}},
        {"dealer", static_cast<int>(game.CurrentRound().Dealer)},
        {"hands", std::move(hands)},
        {"up", game.CurrentRound().TrumpInfo.Candidate()->ToString()},
        {"actions", Json::array()},
    };
}

void DealRecorder::OnDiscard(const ConstCardPtr& card, bool /*playSound*/) {
    // Of all the cards that are set aside, only the one that directly follows an order-up can be an answer.
    if (_record.is_null() || _record["actions"].empty() || _record["actions"].back().value("bid", "") != "OrderUp") {
        return;
    }
    const IPlayerController& dealer = _game->DealerLogic().GetDealer();
    // Once this is added, the last action has no "bid" key, so further cards set aside in the hand
    // fail the test above.
    if (!_game->CurrentRound().SitsOut(dealer.Seat())) AddAction(dealer, "discard", card->ToString());
}

// Appends, for example, {"seat": 2, "bid": "Pass"}. Use the returned reference before the next
// action is added, as a growing array may move its items.
Json& DealRecorder::AddAction(const IPlayerController& player, std::string_view kind, Json answer) {
    return _record["actions"].emplace_back(Json{{"seat", player.Id()}, {kind, std::move(answer)}});
}

void DealRecorder::AddCall(const IPlayerController& player, std::string_view kind, Json answer) {
    AddAction(player, kind, std::move(answer))["alone"] = _game->GetBid(player.Seat()).IsAlone;
}

void DealRecorder::Finish() {
    const Round& round = _game->CurrentRound();
    _record["points"] = {round.GetScore(TeamType::Us), round.GetScore(TeamType::Them)};
    // The record is already null when the callback runs, so a discard before the next deal is
    // ignored.
    _onRecord(std::exchange(_record, nullptr));
}

}  // namespace SelfPlay
