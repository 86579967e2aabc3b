// Writes down each deal as it is played, so that a referee can replay it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "base/Handle.h"
#include "base/json/Json.h"
#include "rules/EuchreGameEvents.h"

namespace SelfPlay {

/// A record holds the table as it was dealt, every answer in order, and the points. Seats are numbers, pairs of scores
/// are [Us, Them], and a card is its rank, then its suit.
class DealRecorder : public Trackable {
public:
    DealRecorder(EuchreGame::EuchreGameEvents& events, std::function<void(const Json&)> onRecord);

private:
    void Begin(const EuchreGame::IGame& game);
    void OnDiscard(const EuchreGame::ConstCardPtr& card, bool playSound);
    Json& AddAction(const EuchreGame::IPlayerController& player, std::string_view kind, Json answer);
    void AddCall(const EuchreGame::IPlayerController& player, std::string_view kind, Json answer);
    void Finish();

    std::function<void(const Json&)> _onRecord;
    std::shared_ptr<const EuchreGame::IGame> _game;
    int _gameNumber = -1;
    Json _record;
};

}  // namespace SelfPlay
