// The timings of the game flow, the table and the result windows.
#pragma once

#include "base/Describe.h"

namespace EuchreGame {
namespace Configs {

/// Seconds of game time, except for the two speeds.
struct AnimationSpeedConfiguration {
    float TimeForCardToReachCenter = 0.4f;
    float TimeForDummyDeckToLeave = 0.5f;
    /// A seat's wait before it leads a trick.
    float ExtraDelayForFirstHand = 2.5f;
    float DelayPlayFirstCardAfterPopup = 1.8f;
    /// From a result window's closing to the next deal.
    float DelayForStartMoveCoinAfterNewRound = 2;
    float TimeForCardsToGetGatheredAfterWinningBet = 0.4f;
    float TimeForCandidateToReachDiscardPile = 0.4f;
    float LerpMoveSpeedToHand = 15;
    float CoinMoveToSpeedAtStartOfGame = 3;
    float DelayUntilHidePass = 0.45f;
    float TimeForGlowOfPlayer = 1.4f;
    float TimeForCardToTurnWhileReturningToHand = 0.3f;
    float CupDelayTime = 0.3f;
    float TimeForCardToBeDealtInBetweenRounds = 0.25f;
    float DelayToStartDealingInbetweenRounds = 0.2f;
    /// How long the bidding waits for a game's first deal, and for a later one.
    float LongDealAnimationTime = 4.25f;
    float ShortDealAnimationTime = 3.525f;
    float EndRoundPopup_StarAppearInterleave = 0.24f;
    float Finish_Round_Event_Delay = 3;
    float Finish_Round_Window_Show_Delay = 2.5f;
    float Finish_Round_Disabled_Continue_Button_Delay = 2;
    float DelayTimeForFinalScoreShowOnEndRoundPopup = 0.9f;
};
BOOST_DESCRIBE_STRUCT(AnimationSpeedConfiguration, (),
                      (TimeForCardToReachCenter, TimeForDummyDeckToLeave, ExtraDelayForFirstHand,
                       DelayPlayFirstCardAfterPopup, DelayForStartMoveCoinAfterNewRound,
                       TimeForCardsToGetGatheredAfterWinningBet, TimeForCandidateToReachDiscardPile,
                       LerpMoveSpeedToHand, CoinMoveToSpeedAtStartOfGame, DelayUntilHidePass, TimeForGlowOfPlayer,
                       TimeForCardToTurnWhileReturningToHand, CupDelayTime, TimeForCardToBeDealtInBetweenRounds,
                       DelayToStartDealingInbetweenRounds, LongDealAnimationTime, ShortDealAnimationTime,
                       EndRoundPopup_StarAppearInterleave, Finish_Round_Event_Delay, Finish_Round_Window_Show_Delay,
                       Finish_Round_Disabled_Continue_Button_Delay, DelayTimeForFinalScoreShowOnEndRoundPopup))

}  // namespace Configs

using Configs::AnimationSpeedConfiguration;

}  // namespace EuchreGame
