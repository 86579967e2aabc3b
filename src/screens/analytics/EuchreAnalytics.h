// Builds the game's own analytics events and sends them on the bus.
#pragma once

#include <string>
#include <string_view>

#include "framework/contracts/ads/AdsAnalyticsGameData.h"
#include "rules/hooks/IGameAnalytics.h"
#include "screens/analytics/AnalyticsNames.h"

namespace EuchreGame {

class EuchreAnalytics {
public:
    using EuchreSettingsPopup = EuchreGame::EuchreSettingsPopup;

    static constexpr std::string_view AnalyticsGroup = "game";

    /// From its first use on, it tells the ads' analytics where the player is.
    static EuchreAnalytics& Instance();

    void EventScreenChange(AppScreen gameScreen);
    void SendGameMode(GameMode gameMode, GameEvent start, int totalPoints);

    void SendRound(GameEvent gameEvent, int score) const;
    void SendEventMissdeal() const;
    void SendGameStarted(bool startedFromNewGameButton) const;
    void SendGameEventTessora(int playerScore, GameEvent gameEventType) const;
    /// One event for each rule variant that is on.
    void SendGameStartInfoEvents(bool stickToTheDealer, bool canadianLoner) const;
    void SendGameEndedInfoEvents(bool stickToTheDealer, bool canadianLoner) const;
    void SendGameFinishedWithDifficulty(AiType aiDifficulty, bool gameWon) const;

    void SendEuchreSettingsEvent(EuchreSettingsPopup event) const;
    /// `amount` is the number of times that the theme has been chosen.
    void SendCardFrontThemeChanged(int index, int amount) const;
    void SendBackgroundThemeChanged(int index, int amount) const;
    void SendCardBackThemeChanged(int index, int amount) const;
    void SendWinningCardSettingToggle(bool state) const;
    void SendTrumpCardSettingsToggleEvent(bool state) const;

    /// These three throw for a level or a theme that does not exist.
    static std::string GetDifficultyName(AiType aiType);
    static std::string GetThemeEventNameFromIndex(int index);
    static std::string GetBackgroundChangeEventNameForIndex(int index);

    Tessora::Modules::Advertisement::AdsAnalyticsGameData GetAnalyticsGameData() const;

    /// The last ones reported.
    AppScreen CurrentAppScreen = AppScreen::Game;
    GameMode CurrentGameMode = GameMode::Default;
};

}  // namespace EuchreGame
