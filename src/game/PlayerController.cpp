/*
 * Answers each question of the state machine with a routine that waits a moment and then takes one
 * of two ways. A computer seat asks its AI and sends the answer on at once; a user's seat opens a
 * prompt or the table's input and ends without awaiting the answer. Initialize has to come before
 * any question, since it supplies both the game and the AI.
 */
#include "game/PlayerController.h"

#include <algorithm>
#include <vector>

#include "ai/AiBase.h"
#include "ai/AiFactory.h"
#include "base/Errors.h"
#include "base/text/Format.h"
#include "core/utilities/ArrayExtensions.h"
#include "game/AnimationTimings.h"
#include "game/GameController.h"
#include "game/fsm/EuchreFsm.h"
#include "game/hooks/IPrompts.h"
#include "rules/EuchreGameEvents.h"
#include "rules/hooks/Wiring.h"

namespace EuchreGame {
namespace {

/// The wait before a card. It uses up the longer one that follows a bidding prompt.
double CalculateAmountofTime(bool leads) {
    if (AnimationHelper::FirstPlayAfterBidding()) {
        AnimationHelper::SetFirstPlayAfterBidding(false);
        return AnimationHelper::AnimationConfig().DelayPlayFirstCardAfterPopup;
    }
    // The seat that starts the trick waits for the configured time, the others for 0.7 seconds.
    return leads ? AnimationHelper::AnimationConfig().ExtraDelayForFirstHand : PlayerController::DelayUntilPlayCard;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares AiBase, and the
// unique_ptr needs the complete type to destroy it.
PlayerController::PlayerController() = default;
PlayerController::~PlayerController() = default;

void PlayerController::OnStart() {
    // The controller dismisses the windows when it interrupts a game, and through this a seat
    // still waiting to act is stopped too.
    EuchreGameEvents::Instance()->OnDismissWindows.Add(this, &PlayerController::StopAllRoutines);
}

void PlayerController::Initialize(const IGame& game, int playerId, EuchreGame::Seat seat) {
    _game = &game;
    _id = playerId;
    _seat = seat;
    // Needs `_game` and `_seat` from above, as the profile is looked up by seat in the game's
    // configuration. The level is kept here and so stays the same until the next Initialize.
    _aiType = Profile().AiType;
    _ai = Ai::AiFactory::Create(_aiType, game, *this);
    // Announced last, when the level and the AI are both in place for whoever reads them from this
    // seat.
    EuchreGameEvents::Instance()->SetPlayerAi(*this);
}

const IGame& PlayerController::Game() const {
    if (!_game) throw InvalidOperation("The seat is not in a game yet.");
    return *_game;
}

bool PlayerController::HasPlayed() const {
    const ConstTrickPtr trick = Game().CurrentRound().GetCurrentTrick();
    // Without a current trick the seat counts as not having played.
    return trick && std::ranges::count(trick->Turns, _seat, &Turn::Seat) > 0;
}

bool PlayerController::IsDealer() const {
    return Game().CurrentRound().Dealer == _seat;
}

bool PlayerController::IsDealerPartner() const {
    return Game().GetPartner(Game().DealerLogic().GetDealer()).Seat() == _seat;
}

Task<> PlayerController::ExecuteBidRoutine() {
    co_await WaitSeconds(DelayUntilBid);
    if (!IsAi()) {
        Wired<ITableHooks>().DisableHandInput(Seat::Bottom, false);
        Wired<IPrompts>().ShowBidPopUp(IsDealerPartner());
        co_return;
    }

    auto bid = _ai->AnaliseBidToChoose();
    // A configured preference overrules the AI. If it names Top, Top orders up alone even when its
    // AI passed, while the other seats keep their decision but lose any wish to go alone.
    if (const Configurations& configs = Game().Configs(); configs.HasPrefferedGoAlone) {
        bid.IsGoingAlone = configs.PrefferedGoAloneSeat == _seat;
        if (bid.IsGoingAlone) bid.DecisionType = BidDecisionType::OrderUp;
    }
    GameController::Instance()->Fsm().ExecuteBidDecision(bid.DecisionType, bid.IsGoingAlone, _id);
}

Task<> PlayerController::ExecuteTrumpDecisionRoutine() {
    co_await WaitSeconds(DelayUntilDecideTrump);
    if (!IsAi()) {
        Wired<IPrompts>().ShowTrumpPopup(Game().CurrentRound().TrumpInfo.CandidateSuit, IsDealer(), IsDealerPartner());
        co_return;
    }

    auto call = _ai->AnaliseTrumpToChoose();
    const bool isStuck = IsDealer() && Game().Configs().StickToTheDealer;
    // Under this rule the dealer may not pass, so a pass becomes a random suit; a real call by the
    // AI is left as it is.
    if (isStuck && call.DecisionType == TrumpDecisionType::Pass) call.DecisionType = ForceChooseRandomTrumpForAI();
    GameController::Instance()->Fsm().ExecuteTrumpDecision(call.DecisionType, call.IsGoingAlone, _id);
}

TrumpDecisionType PlayerController::ForceChooseRandomTrumpForAI() const {
    std::vector suits{Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spades};
    // The candidate suit cannot be called here: with Hearts as candidate, the choice is among
    // Clubs, Diamonds and Spades.
    std::erase(suits, Game().CurrentRound().TrumpInfo.CandidateSuit);
    return TrumpDecisionTypeHelper::SuitToDecision(ArrayExtensions::RandomItem(suits));
}

Task<> PlayerController::ExecuteDiscardRoutine() {
    co_await WaitSeconds(DelayUntilDiscard);
    if (IsAi()) {
        const ConstCardPtr card = _ai->AnaliseCardToDiscard();
        // Goes through the controller, which also informs the table. Mind the order: rank before
        // suit here, suit before rank in PlayCard.
        GameController::Instance()->DiscardCard(card->Rank, card->Suit, _id);
    } else {
        if (_seat == Seat::Bottom) Wired<IPrompts>().ShowDiscardPopup();
        Wired<ITableHooks>().EnableInput(_seat);
    }
}

Task<> PlayerController::PlayCardRoutine() {
    co_await WaitSeconds(CalculateAmountofTime(Game().CurrentRound().CurrentTrick().StarterSeat == _seat));
    if (IsAi()) {
        const ConstCardPtr card = _ai->AnaliseCardToPlay();
        GameController::Instance()->PlayCard(card->Suit, card->Rank, _id);
    } else {
        Wired<IPrompts>().ShowYourTurnPopup();
        Wired<ITableHooks>().EnableInput(_seat);
    }
}

std::string PlayerController::ToString() const {
    return Format("Player {0}", _seat);
}

}  // namespace EuchreGame
