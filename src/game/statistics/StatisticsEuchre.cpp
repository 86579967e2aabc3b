/*
 * Keeps the running record of the user's results. It is loaded once, on waking, and then changed
 * by the events for finished tricks, hands and games, each of which saves it at once. The play
 * time grows frame by frame in the same record. Loading has to come before the first event, or it
 * would overwrite what had been counted.
 */
#include "game/statistics/StatisticsEuchre.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/data/StoredRecord.h"
#include "game/statistics/GameStatisticsHelper.h"
#include "rules/EuchreGameEvents.h"

namespace EuchreGame::Statistics {

using namespace GameStatisticsHelper;

void StatisticsEuchre::OnAwake() {
    // Without a stored record, counting starts from the defaults.
    _data = LoadStoredRecord<Data>(DataCacheKey).value_or(Data());
}

void StatisticsEuchre::OnStart() {
    IGameEvents& events = *EuchreGameEvents::Instance();
    events.OnFinishTrick.Add(this, &StatisticsEuchre::OnFinishTrick);
    events.OnFinishRound.Add(this, &StatisticsEuchre::OnFinishRound);
    events.OnFinishGame.Add(this, &StatisticsEuchre::OnFinishGame);
}

// Does not save, as it runs every frame: the seconds are stored with the next save.
void StatisticsEuchre::OnFrame() {
    _timeFraction += Time::Delta();
    if (_timeFraction <= 1) return;
    _timeFraction = 0;
    ++_data.time;
}

void StatisticsEuchre::OnPauseChanged(bool isPaused) {
    if (isPaused) Save();
}

void StatisticsEuchre::Clear() {
    _data = {};
    Save();
}

void StatisticsEuchre::OnFinishTrick(const IGame& /*game*/, const ConstTrickPtr& trick) {
    // The choice yields the counter itself, not a copy, so the increment lands in the record.
    ++(IsUserTeamWinner(*trick) ? _data.tricksWin : _data.tricksLoss);
    Save();
}

void StatisticsEuchre::OnFinishRound(const IGame& game) {
    CountHand(game);
    Save();
}

// The hand that ends a game has no event of its own, and counts in no hand counter: its tricks are counted already.
void StatisticsEuchre::OnFinishGame(const IGame& game) {
    if (IsUserTeamWinner(game)) {
        ++_data.gamesWin;
        _data.streakCurrentLoss = 0;
        // The current run grows before the two are compared. With a best of 4 and a current run of
        // 4, both become 5; a best of 7 would stay.
        _data.streakWin = std::max(_data.streakWin, ++_data.streakCurrentWin);
    } else {
        ++_data.gamesLoss;
        _data.streakCurrentWin = 0;
        _data.streakLoss = std::max(_data.streakLoss, ++_data.streakCurrentLoss);
    }
    Save();
}

void StatisticsEuchre::CountHand(const IGame& game) {
    // The winner is looked up once, and the same verdict then feeds every pair that applies to the
    // hand.
    const auto count = [isWon = IsLastRoundWin(game)](int& win, int& loss) { ++(isWon ? win : loss); };

    count(_data.roundsWin, _data.roundsLoss);
    // At most one of these three tests holds, so a hand enters no more than one of the pairs.
    if (IsLastRoundTrickAmountWin(game, 3)) count(_data.euchresWin, _data.euchresLoss);
    if (IsLastRoundTrickAmountWin(game, 4)) count(_data.tricks4Win, _data.tricks4Loss);
    if (IsLastRoundTrickAmountWin(game, 5)) count(_data.tricks5Win, _data.tricks5Loss);
    if (IsOrderUpByUser(game)) count(_data.trumpCallsWin, _data.trumpCallsLoss);
    if (IsLoneByUser(game)) count(_data.lonersWin, _data.lonersLoss);
}

void StatisticsEuchre::Save() const {
    DataCache::SaveData(DataCacheKey, _data);
}

}  // namespace EuchreGame::Statistics
