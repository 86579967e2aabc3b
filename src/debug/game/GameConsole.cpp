/*
 * Writes the hand in play as lines of text. OnStart subscribes to the game's events, and each bid,
 * pass, call or card becomes one line through Log, which appends to the label. The label's text is
 * the sole record, so clearing it at a new round loses the earlier lines.
 */
#include "debug/game/GameConsole.h"

#include "base/text/Format.h"
#include "rules/EuchreGameEvents.h"
#include "rules/match/IPlayerController.h"

namespace EuchreGame {

void GameConsole::Log(std::string_view message) {
    stackTrace->SetText(Format("{0}{1}\n", stackTrace->Text(), message));
}

void GameConsole::Open() {
    UiRect& label = stackTrace->Box();
    // The pivot is in the middle, so moving down by half the height brings the first line to the
    // top edge: a label 720 high goes to -360.
    label.SetAnchoredPosition({0, -label.Size().Y / 2});
    content->SetActive(true);
}

void GameConsole::OnStart() {
    EuchreGameEvents::Instance()->OnStartNewRound.Add(this, [this](const IGame&) { Clear(); });
    FollowPlay();
}

void GameConsole::FollowPlay() {
    using Player = IPlayerController;
    EuchreGameEvents& events = *EuchreGameEvents::Instance();
    const auto tell = [this](const Player& player, std::string_view deed) {
        Log(Format("{0} {1}", player.Seat(), deed));
    };

    events.OnPlayerPassBid.Add(this, [tell](const Player& player) { tell(player, "passes"); });
    events.OnPlayerPassTrump.Add(this, [tell](const Player& player) { tell(player, "passes"); });
    // The event passes two players, and the line names the second, who made the call.
    events.OnElectTrumpByOrderUp.Add(this, [tell](const Player&, const Player& caller, const ConstCardPtr& card) {
        tell(caller, "orders up " + card->ToString());
    });
    events.OnElectTrumpByChoice.Add(this,
                                    [tell](Suit suit, const Player& caller) { tell(caller, "calls " + ToText(suit)); });
    events.OnGoAlone.Add(this, [tell](const Player& player) { tell(player, "goes alone"); });
    events.OnPlayCard.Add(
        this, [tell](const Player& player, const ConstCardPtr& card) { tell(player, "plays " + card->ToString()); });
    // An empty message leaves a blank line between tricks.
    events.OnFinishTrick.Add(this, [this](const IGame&, const ConstTrickPtr&) { Log({}); });
}

}  // namespace EuchreGame
