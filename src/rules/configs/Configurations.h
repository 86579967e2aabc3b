// The rule variants, the user's switches, the developer's switches and who plays each seat.
#pragma once

#include "base/Describe.h"
#include "rules/Seat.h"

namespace EuchreGame {
namespace Configs {

/// One object, shared by everything in the game scene and edited in place.
struct Configurations {
    struct PlayerProfile {
        EuchreGame::Seat Seat = Seat::Bottom;
        EuchreGame::PlayerType PlayerType = PlayerType::Human;
        /// Takes effect when a game is created or resumed.
        EuchreGame::AiType AiType = AiType::AiHard;

        static constexpr FieldNote FieldNotes[] = {
            {.Member = "PlayerType", .Name = "playerType"},
            {.Member = "AiType", .Name = "aiType"},
        };
    };

    /// The stored form of the user's settings.
    struct SettingsPreferences {
        bool IsCanadianLonerEnabled = false;
        bool IsStickToTheDealerEnabled = false;
        bool ApplyCanadianLonerNextRound = false;
        bool ApplyStickToTheDealerNextRound = false;
        bool ShowTrumpHighlight = false;
        bool ShowTrickWinningHighlightOntable = false;
        bool HasSoundsEnabled = false;
        bool IsUsingWeeklyTheme = false;
    };

    PlayerProfile& GetProfile(Seat seat);
    const PlayerProfile& GetProfile(Seat seat) const;
    bool AreAllAi() const;

    SettingsPreferences CreatePreferencesForCurrentConfiguration() const;
    void ApplyPreferences(const SettingsPreferences& preferences);

    /// In force in the current game: an order-up by the dealer's partner is always a lone hand.
    bool CanadianLoner = false;
    /// In force in the current game: the dealer may not pass in the second bidding round.
    bool StickToTheDealer = false;
    /// The user's choices, which come into force with the next new game.
    bool ApplyCanadianLonerNextRound = false;
    bool ApplyStickToTheDealerNextRound = false;

    bool IsUsingWeeklyTheme = false;
    bool HasSounds = false;
    bool ShowTrumpHighlight = false;
    bool ShowTrickWinningHighlightOntable = false;

    // The developer's switches.
    bool HasDesiredDealer = false;
    Seat DealerSeat = Seat::Bottom;
    bool BottomHasTrumpJacks = false;
    bool RevealHands = false;
    bool HasPrefferedGoAlone = false;
    Seat PrefferedGoAloneSeat = Seat::Bottom;
    /// Keeps the adaptive level away from the profiles.
    bool OverrideAutomaticAi = false;

    PlayerProfile PlayerBottom{Seat::Bottom};
    PlayerProfile PlayerLeft{Seat::Left};
    PlayerProfile PlayerRight{Seat::Right};
    PlayerProfile PlayerTop{Seat::Top};

    static constexpr FieldNote FieldNotes[] = {
        {.Member = "DealerSeat", .Name = "dealerSeat"},
        {.Member = "IsUsingWeeklyTheme", .Name = "isUsingWeeklyTheme"},
        {.Member = "HasSounds", .Name = "hasSounds"},
        {.Member = "BottomHasTrumpJacks", .Name = "hasBottomTrumpJacks"},
        {.Member = "CanadianLoner", .Name = "hasCanadianLoner"},
        {.Member = "HasDesiredDealer", .Name = "hasDesiredDealer"},
        {.Member = "StickToTheDealer", .Name = "hasStickToTheDealer"},
        {.Member = "RevealHands", .Name = "revealHands"},
        {.Member = "HasPrefferedGoAlone", .Name = "hasPreferredGoAlone"},
        {.Member = "ApplyStickToTheDealerNextRound", .Name = "applyStickToTheDealerNextRound"},
        {.Member = "ApplyCanadianLonerNextRound", .Name = "applyCanadianLonerNextRound"},
        {.Member = "ShowTrumpHighlight", .Name = "showTrumpHighlight"},
        {.Member = "OverrideAutomaticAi", .Name = "overrideAutomaticAi"},
        {.Member = "ShowTrickWinningHighlightOntable", .Name = "showTrickWinningHighlightOntable"},
        {.Member = "PrefferedGoAloneSeat", .Name = "prefferedGoAloneSeat"},
        {.Member = "PlayerBottom", .Name = "playerBottom"},
        {.Member = "PlayerLeft", .Name = "playerLeft"},
        {.Member = "PlayerRight", .Name = "playerRight"},
        {.Member = "PlayerTop", .Name = "playerTop"},
    };
};
BOOST_DESCRIBE_STRUCT(Configurations::PlayerProfile, (), (PlayerType, AiType))
BOOST_DESCRIBE_STRUCT(Configurations::SettingsPreferences, (),
                      (IsCanadianLonerEnabled, IsStickToTheDealerEnabled, ApplyCanadianLonerNextRound,
                       ApplyStickToTheDealerNextRound, ShowTrumpHighlight, ShowTrickWinningHighlightOntable,
                       HasSoundsEnabled, IsUsingWeeklyTheme))
BOOST_DESCRIBE_STRUCT(Configurations, (),
                      (DealerSeat, IsUsingWeeklyTheme, HasSounds, BottomHasTrumpJacks, CanadianLoner, HasDesiredDealer,
                       StickToTheDealer, RevealHands, HasPrefferedGoAlone, ApplyStickToTheDealerNextRound,
                       ApplyCanadianLonerNextRound, ShowTrumpHighlight, OverrideAutomaticAi,
                       ShowTrickWinningHighlightOntable, PrefferedGoAloneSeat, PlayerBottom, PlayerLeft, PlayerRight,
                       PlayerTop))

}  // namespace Configs

using Configs::Configurations;

}  // namespace EuchreGame
