// Adapts the opponents' level: two wins in a row make them harder, two losses easier.
#pragma once

#include <string_view>

#include "base/Describe.h"
#include "base/Handle.h"
#include "rules/match/IGame.h"

namespace EuchreGame::Ai {

class AiDifficultyManager : public Trackable {
public:
    static constexpr std::string_view DataCacheKey = "ai_difficulty_manager";
    static constexpr int winLoseThreshold = 2;

    struct AiData {
        AiType Difficulty = AiType::AiNormal;
        /// The lengths of the current runs.
        int NumLoses = 0;
        int NumWins = 0;
    };

    /// Loads the stored level, and follows the event hub's finished games.
    AiDifficultyManager();

    AiType CurrentDifficulty() const { return _data.Difficulty; }
    void OnGameFinished(const IGame& game);

private:
    void PlayerHasWon();
    void PlayerHasLost();
    void IncreaseBotDifficult();
    void DecreaseBotDifficult();

    AiData _data;
};
BOOST_DESCRIBE_STRUCT(AiDifficultyManager::AiData, (), (Difficulty, NumLoses, NumWins))

}  // namespace EuchreGame::Ai
