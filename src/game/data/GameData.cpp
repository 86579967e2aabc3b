/*
 * Holds the game in progress and moves it, together with the settings, to and from the data cache.
 * Starting up restores the settings, lays the adaptive level over them and then hooks saving to
 * the event hub. CreateGame either resumes the stored game or builds a new one, and both ways end
 * in SetGame, which shares the pointer with a global crash context. Clear drops only the member
 * and the record, so the crash context keeps the last game.
 */
#include "game/data/GameData.h"

#include "base/Errors.h"
#include "base/Global.h"
#include "core/diagnostics/CrashBreadcrumbHistory.h"
#include "game/data/StoredGame.h"
#include "game/data/StoredRecord.h"
#include "game/hooks/IGameSounds.h"
#include "rules/EuchreGameEvents.h"
#include "rules/hooks/Wiring.h"

namespace EuchreGame {
namespace {

// Shares ownership of the game, so that a crash report can still read it after GameData has been
// cleared or destroyed.
struct CrashContext {
    GamePtr ErrorGame;
};

}  // namespace

void GameData::OnStart() {
    RestorePreferences();
    // Must follow the restore, which would otherwise be free to overwrite the levels set here.
    ApplyAdaptiveLevel();
    // The statistics count these, and the game on disk must agree with what they have counted.
    IGameEvents& events = *EuchreGameEvents::Instance();
    events.OnFinishTrick.Add(this, [this](const IGame&, const ConstTrickPtr&) { Save(); });
    events.OnFinishRound.Add(this, [this](const IGame&) { Save(); });
    events.OnFinishGame.Add(this, [this](const IGame&) { Save(); });
}

void GameData::OnPauseChanged(bool isPaused) {
    if (isPaused) Save();
}

void GameData::RestorePreferences() {
    // A setting that cannot be read stays as the configuration has it.
    const auto preferences = LoadStoredRecord<Configurations::SettingsPreferences>(
        PreferencesDataCacheKey, nullptr, m_ConfigurationData->CreatePreferencesForCurrentConfiguration());
    // Set even when nothing could be read. Until then Save leaves the stored settings alone, since
    // it would replace them with the configuration's own values.
    _hasRestoredPreferences = true;
    if (!preferences) return;
    m_ConfigurationData->ApplyPreferences(*preferences);
    Wired<IGameSounds>().SetSound(m_ConfigurationData->HasSounds);
}

// With the override on, the configured levels stand. Otherwise PlayerBottom is always hard, and
// only the left and right seats follow the manager's current level.
void GameData::ApplyAdaptiveLevel() {
    Configurations& configs = *m_ConfigurationData;
    if (configs.OverrideAutomaticAi) return;
    configs.PlayerBottom.AiType = AiType::AiHard;
    configs.PlayerLeft.AiType = configs.PlayerRight.AiType = CurrentAiDifficulty();
}

// Built in place at the first call, because its constructor loads the stored level and starts to
// follow finished games. Later calls return the same object.
Ai::AiDifficultyManager& GameData::DifficultyManager() {
    return m_AiDifficultyManager ? *m_AiDifficultyManager : m_AiDifficultyManager.emplace();
}

void GameData::CreateGame(const NewGameInfo& newGameInfo) {
    CrashBreadcrumbHistory::LogHistory("Create new game");
    ApplyAdaptiveLevel();

    if (newGameInfo.AttemptToLoad && HasSaveGame()) {
        Load();
        // Load leaves no game when the record is damaged, and a readable one may hold a game that
        // is no longer in progress. Both cases fall through to a new game.
        if (game && game->IsGameInProgress()) {
            Game::InjectConfigAndPlayers(*game, newGameInfo.Configs, newGameInfo.Players);
            return;
        }
    }
    SetGame(std::make_shared<Game>(newGameInfo.Configs, newGameInfo.Players));
}

Game& GameData::MutableCurrentGame() const {
    if (!game) throw InvalidOperation("No game has been created yet.");
    return *game;
}

void GameData::SetGame(GamePtr current) {
    // Assigns from right to left: the member takes the pointer, then the crash context copies it.
    // A null from a failed load therefore empties both.
    Global<CrashContext>::Get().ErrorGame = game = std::move(current);
}

void GameData::Save() const {
    // Without a game the stored one is left alone, so pausing before CreateGame does not lose it.
    if (game) DataCache::SaveData(DataCacheKey, *game);
    if (_hasRestoredPreferences) {
        DataCache::SaveData(PreferencesDataCacheKey, m_ConfigurationData->CreatePreferencesForCurrentConfiguration());
    }
}

void GameData::Load() {
    CrashBreadcrumbHistory::LogHistory("Load game");
    // The record can be read and still hold a null pointer, which must be caught here because
    // FindDamage takes a reference.
    const auto findDamage = [](const GamePtr& stored) -> Damage {
        return stored ? FindDamage(*stored) : "There is no game in it.";
    };
    SetGame(LoadStoredRecord<GamePtr>(DataCacheKey, findDamage).value_or(nullptr));
}

void GameData::Clear() {
    DataCache::RemoveData(DataCacheKey);
    game = nullptr;
}

bool GameData::HasSaveGame() const {
    return DataCache::HasData(DataCacheKey);
}

std::shared_ptr<const Game> GameData::GetGameStateOnError() {
    return Global<CrashContext>::Get().ErrorGame;
}

bool GameData::ValidateData(const Game& game1, const Game& game2) {
    return DataCache::Serialize(game1) == DataCache::Serialize(game2);
}

}  // namespace EuchreGame
