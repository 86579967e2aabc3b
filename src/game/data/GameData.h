// Owns the game in progress, and stores it with the user's settings after every trick, hand and game, and when the app
// is paused or quits.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/utilities/SceneSingleton.h"
#include "game/data/AiDifficultyManager.h"
#include "rules/match/Game.h"

namespace EuchreGame {

class GameData : public SceneSingleton<GameData> {
public:
    static constexpr std::string_view DataCacheKey = "save-game-data";
    static constexpr std::string_view PreferencesDataCacheKey = "save-preferences";

    struct NewGameInfo {
        std::shared_ptr<Configurations> Configs;
        PlayerList Players;
        /// Resume the stored game, if it is in progress.
        bool AttemptToLoad = false;
    };

    explicit GameData(std::shared_ptr<Configurations> configurations)
        : m_ConfigurationData(std::move(configurations)) {}

    void CreateGame(const NewGameInfo& newGameInfo);
    /// Null before the first game.
    std::shared_ptr<const Game> GetGame() const { return game; }
    /// For callers that need a game: throws InvalidOperation before the first. Views read it; only the game's own code
    /// changes it.
    const Game& CurrentGame() const { return MutableCurrentGame(); }
    AiType CurrentAiDifficulty() { return DifficultyManager().CurrentDifficulty(); }

    /// Never overwrites a record that this run has not yet had the chance to take up.
    void Save() const;
    /// A damaged record is logged and gives no game.
    void Load();
    void Clear();
    bool HasSaveGame() const;

    /// The last game that was created or loaded, for crash reports. It may have outlived its seats.
    static std::shared_ptr<const Game> GetGameStateOnError();
    /// True when the two have the same stored form.
    static bool ValidateData(const Game& game1, const Game& game2);

protected:
    void OnStart() override;
    void OnPauseChanged(bool isPaused) override;
    void OnQuit() override { Save(); }

private:
    /// The game's own code, which plays the game, and the tests' fixtures, which set one up.
    friend class GameController;
    friend struct GameDataAccess;

    Game& MutableCurrentGame() const;
    void SetGame(GamePtr current);
    void RestorePreferences();
    void ApplyAdaptiveLevel();
    Ai::AiDifficultyManager& DifficultyManager();

    std::shared_ptr<Configurations> m_ConfigurationData;
    std::optional<Ai::AiDifficultyManager> m_AiDifficultyManager;
    bool _hasRestoredPreferences = false;
    GamePtr game;
};

}  // namespace EuchreGame
