// The enumerations that everything to do with ads shares.
#pragma once

#include "base/Describe.h"

namespace TessoraCore::Ads::Types {

enum class AdType { Footer, Mrec, Interstitial, Rewarded };
BOOST_DESCRIBE_ENUM(AdType, Footer, Mrec, Interstitial, Rewarded)

/// The moments of a game at which an interstitial may be asked for.
enum class InterstitialShowEvent {
    NewGame,
    EndGameBeforeResults,
    EndGameAfterResults,
    EndRoundBeforeResults,
    EndRoundAfterResults,
    CloseMenu,
    BackFromBackground,
    BackToMainMenu,
};
BOOST_DESCRIBE_ENUM(InterstitialShowEvent, NewGame, EndGameBeforeResults, EndGameAfterResults, EndRoundBeforeResults,
                    EndRoundAfterResults, CloseMenu, BackFromBackground, BackToMainMenu)

enum class AdsMediationType { None, Admob, Max, PBMax, PBMaxFloor };
BOOST_DESCRIBE_ENUM(AdsMediationType, None, Admob, Max, PBMax, PBMaxFloor)

}  // namespace TessoraCore::Ads::Types

namespace TessoraCore::Ads {

enum class InterstitialAdState { NotShown, Shown };
BOOST_DESCRIBE_ENUM(InterstitialAdState, NotShown, Shown)

enum class RewardedAdState { NotShown, Cancelled, Rewarded };
BOOST_DESCRIBE_ENUM(RewardedAdState, NotShown, Cancelled, Rewarded)

}  // namespace TessoraCore::Ads
