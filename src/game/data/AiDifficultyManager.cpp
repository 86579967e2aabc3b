/*
 * Raises the level of the computer players after a run of wins by the user's team and lowers it
 * after a run of losses. The record is loaded once, updated at the end of each game and then
 * stored.
 */
#include "game/data/AiDifficultyManager.h"

#include "game/data/StoredRecord.h"
#include "rules/EuchreGameEvents.h"
#include "rules/hooks/IGameAnalytics.h"
#include "rules/hooks/Wiring.h"

namespace EuchreGame::Ai {

AiDifficultyManager::AiDifficultyManager() {
    const auto findDamage = [](const AiData& data) -> Damage {
        if (!IsNamed(data.Difficulty)) return "The level is none of the three.";
        if (!IsSoundCount(data.NumWins) || !IsSoundCount(data.NumLoses)) return "A run of games has no sound length.";
        return std::nullopt;
    };
    // Without a usable record the defaults apply.
    _data = LoadStoredRecord<AiData>(DataCacheKey, findDamage).value_or(AiData());
    EuchreGameEvents::Instance()->OnFinishGame.Add(this, &AiDifficultyManager::OnGameFinished);
}

void AiDifficultyManager::OnGameFinished(const IGame& game) {
    const bool isWon = game.GetWinnerTeam() == TeamType::Us;
    // Sent before the counts change, so that it carries the level from before this result.
    Wired<IGameAnalytics>().SendGameFinishedWithDifficulty(_data.Difficulty, isWon);
    if (isWon) {
        PlayerHasWon();
    } else {
        PlayerHasLost();
    }
    DataCache::SaveData(DataCacheKey, _data);
}

void AiDifficultyManager::PlayerHasWon() {
    // A win ends the run of losses, so only games in a row add up.
    _data.NumLoses = 0;
    if (++_data.NumWins >= winLoseThreshold) IncreaseBotDifficult();
}

void AiDifficultyManager::PlayerHasLost() {
    _data.NumWins = 0;
    if (++_data.NumLoses >= winLoseThreshold) DecreaseBotDifficult();
}

void AiDifficultyManager::IncreaseBotDifficult() {
    // Names only the level, so both counts return to their defaults and a new run begins. AiHard
    // stays AiHard.
    _data = {.Difficulty = _data.Difficulty == AiType::AiEasy ? AiType::AiNormal : AiType::AiHard};
}

void AiDifficultyManager::DecreaseBotDifficult() {
    _data = {.Difficulty = _data.Difficulty == AiType::AiHard ? AiType::AiNormal : AiType::AiEasy};
}

}  // namespace EuchreGame::Ai
