// The state of one game to ten points: the one object that is saved and resumed.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "rules/match/IGame.h"

namespace EuchreGame {

class Game final : public IGame {
public:
    /// For reading a stored game, which then needs `InjectConfigAndPlayers`.
    Game() = default;
    /// Seats the four players in their order, and puts the rule variants chosen for the next game into force.
    Game(std::shared_ptr<Configurations> configurations, PlayerList players);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// A stored game is taken up whole or not at all: its parts must agree.
    static constexpr bool IsReadWhole = true;

    static Game& InjectConfigAndPlayers(Game& game, std::shared_ptr<Configurations> configs, PlayerList players);

    const Configurations& Configs() const override;

    /// Empty until the state machine has entered a state.
    const std::optional<std::string>& CurrentStateId() const { return _currentStateId; }
    void SetStateId(std::string_view id) { _currentStateId = id; }

    bool IsGameInProgress() const override { return _isGameInProgress; }
    void SetIsGameInProgress(bool value) { _isGameInProgress = value; }
    bool IsRoundInProgress() const override { return _isRoundInProgress; }
    void SetIsRoundInProgress(bool value) { _isRoundInProgress = value; }
    bool IsTurnInProgress() const override { return _isTurnInProgress; }
    void SetIsTurnInProgress(bool value) { _isTurnInProgress = value; }
    bool IsTrickInProgress() const override { return _isTrickInProgress; }
    void SetIsTrickInProgress(bool value) { _isTrickInProgress = value; }
    /// The cards are dealt, but the table is still showing it.
    bool IsRoundInShufflingState() const { return _isRoundInShufflingState; }
    void SetIsRoundInShufflingState(bool value) { _isRoundInShufflingState = value; }

    const std::optional<Pile>& Deck() const override { return _deck; }
    std::optional<Pile>& MutableDeck() { return _deck; }
    const std::vector<Team>& Teams() const override { return _teams; }
    std::vector<ConstHandPtr> Hands() const override { return {_hands.begin(), _hands.end()}; }
    const std::vector<HandPtr>& MutableHands() { return _hands; }
    ConstPlayerList Players() const override { return {_players.begin(), _players.end()}; }
    const EuchreGame::DealerLogic& DealerLogic() const override { return _dealerLogic; }
    EuchreGame::DealerLogic& MutableDealerLogic() { return _dealerLogic; }
    const RoundsHistory& History() const override { return _history; }
    RoundsHistory& MutableHistory() { return _history; }
    /// Throws InvalidOperation before the first deal.
    Round& MutableCurrentRound() { return _history.CurrentRound(); }

    const IPlayerController& GetPlayer(Seat seat) const override;
    IPlayerController& MutablePlayer(Seat seat);
    const ITeam& GetTeam(TeamType teamType) const override;
    const Hand& GetHand(Seat seat) const override;
    const Hand& GetHand(int id) const;
    Hand& MutableHand(Seat seat);
    int GetScore(TeamType teamType) const override { return _history.GetTotalScoreForTeam(teamType); }
    const BidInfo& GetBid(Seat seat) const override { return CurrentRound().GetBid(GetPlayer(seat).Id()); }
    BidInfo& MutableBid(Seat seat) { return MutableCurrentRound().GetBid(GetPlayer(seat).Id()); }
    std::optional<TeamType> GetWinnerTeam() const override;
    const IPlayerController& GetPartner(const IPlayerController& player) const override;
    bool IsComplete() const { return GetWinnerTeam().has_value(); }

    /// Empties the hands and takes a new, shuffled deck.
    void ShuffleDeckUp();
    void SortHandsAccordingToTrump();

    std::string ToString() const;

    /// For how many more deals the user is spared a weak hand, and an opponent with both bowers.
    int GoingUnderCount = 0;
    int OpponentDoubleJackCount = 0;

    /// The two counts above stop at 0: a stored one below it is damage.
    static bool Accepts(const FieldNote& /*note*/, std::same_as<int> auto count) { return count >= 0; }

    static constexpr FieldNote FieldNotes[] = {
        {.Member = "_currentStateId", .Name = "CurrentStateId"},
        {.Member = "_isGameInProgress", .Name = "IsGameInProgress"},
        {.Member = "_isTurnInProgress", .Name = "IsTurnInProgress"},
        {.Member = "_isTrickInProgress", .Name = "IsTrickInProgress"},
        {.Member = "_isRoundInProgress", .Name = "IsRoundInProgress"},
        {.Member = "_isRoundInShufflingState", .Name = "IsRoundInShufflingState"},
        {.Member = "_hands", .Name = "Hands"},
        {.Member = "_dealerLogic", .Name = "DealerLogic"},
        {.Member = "_history", .Name = "History"},
    };

private:
    void SeatPlayers(std::shared_ptr<Configurations> configurations, PlayerList players);

    std::shared_ptr<Configurations> _configs;
    PlayerList _players;
    std::vector<Team> _teams;
    std::optional<Pile> _deck;

    std::optional<std::string> _currentStateId;
    bool _isGameInProgress = false;
    bool _isTurnInProgress = false;
    bool _isTrickInProgress = false;
    bool _isRoundInProgress = false;
    bool _isRoundInShufflingState = false;
    std::vector<HandPtr> _hands;
    EuchreGame::DealerLogic _dealerLogic;
    RoundsHistory _history;

    // One list for public and private members alike, because it is the order of the stored record.
    BOOST_DESCRIBE_CLASS(Game, (), (), (),
                         (_currentStateId, _isGameInProgress, _isTurnInProgress, _isTrickInProgress, _isRoundInProgress,
                          _isRoundInShufflingState, _hands, _dealerLogic, _history, GoingUnderCount,
                          OpponentDoubleJackCount))
};

using GamePtr = std::shared_ptr<Game>;

}  // namespace EuchreGame
