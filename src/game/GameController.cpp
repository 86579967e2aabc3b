/*
 * Starts games, paces the deal and the pause between rounds, and passes the decisions of the seats
 * on to the state machine. A start first stops the old game's routines, then creates the game in
 * GameData, builds a new machine around it and only then runs that. The timed steps are routines
 * that end by pushing the next state, so stopping a routine also cancels the state change it was
 * waiting to make.
 */
#include "game/GameController.h"

#include <utility>

#include "base/Errors.h"
#include "base/text/Format.h"
#include "core/utilities/TessoraCommons.h"
#include "engine/app/Screen.h"
#include "engine/graphics/Overlay.h"
#include "game/PlayerController.h"
#include "game/data/GameData.h"
#include "game/fsm/BiddingState.h"
#include "game/fsm/EuchreFsm.h"
#include "game/fsm/RoundState.h"
#include "rules/EuchreGameEvents.h"
#include "rules/Rules.h"
#include "rules/hooks/IGameAnalytics.h"
#include "rules/hooks/Wiring.h"

namespace EuchreGame {
namespace {

constexpr int FirstGameDelayMilliseconds = 200;
constexpr double StartGameElementsSeconds = 3.9;
constexpr double CoinSeconds = 0.6;

/// A new game may be started from inside a step of the old one's machine.
Task<> KeepUntilEndOfFrame([[maybe_unused]] std::shared_ptr<EuchreFsm> fsm) {
    // The parameter lives in the coroutine's frame, so this holder lets go of the old machine only
    // after the wait.
    co_await WaitEndOfFrame();
}

}  // namespace

GameController::GameController(const GameAssets& assets)
    : configurations(assets.Settings), AnimationConfiguration(assets.Timings), GameplayConfigs(assets.Gameplay) {}

void GameController::OnAwake() {
    // The seats are made once and serve every game. A seat's number is its index in the list,
    // which OnOverlay relies on.
    for (int seat = 0; seat < Rules::PlayersAmount; ++seat) _players.push_back(&Object().Add<PlayerController>());
}

void GameController::OnStart() {
    StartTask(StartWhenAllowed());
}

Task<> GameController::StartWhenAllowed() {
    co_await Tessora::Utilities::TessoraCommons::CanProceedToGameplay();
    co_await Delay(TimeSpan::FromMilliseconds(FirstGameDelayMilliseconds));
    StartNewGameFromGdpr();
}

EuchreFsm& GameController::Fsm() const {
    if (!_fsm) throw InvalidOperation("No game has been started yet.");
    return *_fsm;
}

void GameController::StartNewGameFromGdpr() {
    StartGame(true, false);
}

void GameController::StartNewGame(bool fromNewGamePopup) {
    StartGame(false, fromNewGamePopup);
}

void GameController::StartGame(bool attemptToLoad, bool fromNewGamePopup) {
    // Comes first because a routine of the old game that is still waiting would otherwise push its
    // state into the new machine.
    InterruptGame();
    LoadAndCreateNewGame(attemptToLoad);
    Wired<IGameAnalytics>().SendGameStarted(fromNewGamePopup);
    StartRunningStateMachine();
}

void GameController::InterruptGame() {
    StopAllRoutines();
    EuchreGameEvents::Instance()->DismissWindows();
}

void GameController::LoadAndCreateNewGame(bool attemptToLoad) {
    GameData& data = *GameData::Instance();
    data.CreateGame({.Configs = configurations, .Players = _players, .AttemptToLoad = attemptToLoad});
    // The machine is built from `data.game`, so CreateGame has to run before this. The exchange
    // puts the new machine in place and hands the old one to the waiting task; at the first game
    // that is a null pointer.
    StartTask(KeepUntilEndOfFrame(std::exchange(_fsm, std::make_shared<EuchreFsm>(data.game))));
}

void GameController::StartRunningStateMachine() {
    // Reported before the machine runs, so that these events precede whatever its first step
    // sends.
    Wired<IGameAnalytics>().SendGameEventTessora(0, GameEvent::Start);
    Wired<IGameAnalytics>().SendGameMode(GameMode::Default, GameEvent::Start, 0);
    Fsm().StartOrLoadGame();
}

void GameController::ShuffleCardsAndMoveToBiddingState(DealAnimationInfo animationInfo, bool playWholeAnimation) {
    StartRoutine(ShuffleNewRound(std::move(animationInfo), playWholeAnimation));
}

// Takes the deal by value, because the coroutine still reads it after its waits, when the caller's
// object may be gone. With the whole animation the shuffle starts after 3.9 + 0.6 = 4.5 seconds,
// otherwise after 0.6.
Task<> GameController::ShuffleNewRound(DealAnimationInfo animationInfo, bool playWholeAnimation) {
    Wired<ITableHooks>().SetShuffleVisible(false);
    if (playWholeAnimation) {
        // The coin stays hidden during the opening animation and is shown again once that has had
        // its time.
        Wired<ITableHooks>().SetCoinVisible(false);
        Wired<ITableHooks>().ShowStartGameElementsAnimation();
        co_await WaitSeconds(StartGameElementsSeconds);
    }

    Wired<ITableHooks>().SetCoinVisible(true);
    Wired<ITableHooks>().PlayCoinAnimation();
    co_await WaitSeconds(CoinSeconds);

    Wired<ITableHooks>().SetShuffleVisible(true);
    Wired<ITableHooks>().ResetShuffleAnimation();
    Wired<ITableHooks>().PlayShuffleAnimation(animationInfo, playWholeAnimation);
    // Waits for a configured time, not for a signal from the table, so the configured value has to
    // cover the animation it stands for.
    co_await WaitSeconds(playWholeAnimation ? AnimationConfiguration.LongDealAnimationTime
                                            : AnimationConfiguration.ShortDealAnimationTime);
    Fsm().PushState<BiddingState>();
}

void GameController::ShowHandCardSprites(bool /*state*/) {
    Wired<ITableHooks>().SetStateOfHandView(true);
}

void GameController::StartNewRoundFromFinishRound() {
    // Drops a start that is still waiting; otherwise two calls would push two round states.
    StopAllRoutines();
    StartRoutine(StartNewRound());
}

Task<> GameController::StartNewRound() {
    Wired<IGameAnalytics>().SendRound(GameEvent::Start, GameData::Instance()->CurrentGame().GetScore(TeamType::Us));
    co_await WaitSeconds(AnimationConfiguration.DelayForStartMoveCoinAfterNewRound);
    Fsm().PushState<RoundState>();
}

void GameController::ExecuteBidDecision(BidDecisionType bidDecision, bool isGoingAlone, int playerId) {
    Fsm().ExecuteBidDecision(bidDecision, isGoingAlone, playerId);
}

void GameController::ExecuteTrumpDecision(TrumpDecisionType trumpDecision, bool isGoingAlone, int playerId) {
    Fsm().ExecuteTrumpDecision(trumpDecision, isGoingAlone, playerId);
}

void GameController::DiscardCard(Rank rank, Suit suit, int playerId) {
    Wired<ITableHooks>().DisableAllInput(false);
    Fsm().ExecuteDiscardCardFromHand(rank, suit, playerId);
}

void GameController::PlayCard(Suit suit, Rank rank, int playerId) {
    Wired<ITableHooks>().DisableAllInput(false);
    // The colours are reset only for the user's own card; the cards of the other seats leave them
    // as they are.
    if (playerId == GetUserId()) Wired<ITableHooks>().ResetCardsColor(Seat::Bottom);
    Fsm().ExecutePlayCardFromHand(suit, rank, playerId);
}

// The user is whoever sits at the bottom, so the id is looked up in the current game each time.
int GameController::GetUserId() const {
    return GameData::Instance()->CurrentGame().GetPlayer(Seat::Bottom).Id();
}

void GameController::FinishGame(bool isWin) {
    const GamePtr game = GameData::Instance()->game;
    if (!game || !game->IsGameInProgress()) return;

    // Stops the waiting routines before the result is written, so that none of them goes on with
    // the round in between.
    InterruptGame();
    Round& round = game->MutableCurrentRound();
    // The chosen team becomes both bidder and winner, so that the full score given to the bidders
    // goes to it. With `isWin` false that is Them.
    const TeamType winner = isWin ? TeamType::Us : TeamType::Them;
    round.SetBidderTeam(winner);
    round.SetTie(false);    // the cards may have been about to be dealt again
    round.Winner = winner;  // a stored round with points names its winner, and was not dealt again
    round.BiddersScore = Rules::MaxScore;
    EuchreGameEvents::Instance()->FinishGame(*game);
}

void GameController::OnOverlay() {
    if (!DebugMode) return;
    // The rows start 60 above the middle and are 40 apart: on a screen 1080 high, at 480, 520, 560
    // and 600. Each box begins 5 higher and is 40 high, so the boxes join without a gap.
    float y = static_cast<float>(Screen::Height()) * 0.5f - 60;
    for (const Seat seat : {Seat::Top, Seat::Right, Seat::Bottom, Seat::Left}) {
        const int order = _players[static_cast<int>(seat)]->OrderOfPlayerInThisTurn();
        Overlay::Box({0, y - 5, 140, 40}, Color::Hex(0));  // the left seat's cards lie behind
        Overlay::Label({10, y, 300, 30}, Format("{0}: {1}", seat, order), 24, Color::Hex(0xFF00FF));
        y += 40;
    }
}

}  // namespace EuchreGame
