// Counts the user's results, and stores them after every trick, hand and game, and with the play time when the app is
// paused or quits.
#pragma once

#include <string_view>

#include "core/utilities/SceneSingleton.h"
#include "game/statistics/StatisticsData.h"
#include "rules/match/IGame.h"

namespace EuchreGame::Statistics {

class StatisticsEuchre : public SceneSingleton<StatisticsEuchre> {
public:
    using Data = StatisticsData;

    static constexpr std::string_view DataCacheKey = "statistics-euchre";

    const Data& CurrentData() const { return _data; }
    /// Starts again from nothing, and stores that at once.
    void Clear();

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPauseChanged(bool isPaused) override;
    void OnQuit() override { Save(); }

private:
    void OnFinishTrick(const IGame& game, const ConstTrickPtr& trick);
    void OnFinishRound(const IGame& game);
    void OnFinishGame(const IGame& game);
    void CountHand(const IGame& game);
    void Save() const;

    Data _data;
    float _timeFraction = 0;
};

}  // namespace EuchreGame::Statistics
