// The fixture for tests of the game flow: the game's logic in an empty scene, with nothing wired to it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bus/messages/ApplicationMessages.h"
#include "game/GameLogic.h"
#include "game/data/GameData.h"
#include "rules/EuchreGameEvents.h"
#include "rules/hooks/Wiring.h"
#include "support/CardText.h"
#include "support/GameDataAccess.h"
#include "support/ScriptedDeal.h"
#include "support/ServiceTest.h"

namespace EuchreGame {

/// Every seat is human unless `Arrange` says otherwise, so the test gives all the answers.
class GameTest : public PhoneServiceTest, public Trackable {
protected:
    static void SeatComputers(EuchreGame::Configurations& settings) {
        for (const Seat seat : EnumValues<Seat>) settings.GetProfile(seat).PlayerType = PlayerType::Ai;
    }

    static GameController& Controller() { return *GameController::Instance(); }
    static Game& CurrentGame() { return GameDataAccess::MutableCurrentGame(); }
    static EuchreGame::Configurations& Settings() { return *Controller().configurations; }

    virtual void BuildScene() {
        const GameAssets assets;
        if (Arrange) Arrange(*assets.Settings);
        AddGameLogic(SceneObject::Create("Game"), assets);
    }

    /// Builds the scene and runs its first frame. The gameplay gate stays shut.
    void LoadScene() {
        BuildScene();
        FollowEvents(*EuchreGameEvents::Instance());
        RunFrames();
    }

    /// Returns in the frame in which the first game is dealt or resumed.
    void StartPlaying() {
        using TessoraCore::Initialization::CanProceedToGameplay;
        Bus().RegisterResponse<CanProceedToGameplay>([] { return CanProceedToGameplay(); });
        LoadScene();
        ASSERT_TRUE(RunUntil([] { return GameData::Instance()->GetGame() != nullptr; }));
    }

    /// One frame, long enough to end whatever the game is waiting for.
    void SkipWait() { Running().Step(TimeSpan::FromSeconds(10)); }

    void SkipUntil(const std::function<bool()>& condition) {
        for (int frames = 0; !condition(); ++frames) {
            if (frames > 100) throw InvalidOperation("The game has stalled.");
            SkipWait();
        }
    }
    void SkipToBidding() {
        SkipUntil([] { return CurrentGame().CurrentStateId() == "BiddingState"; });
    }
    void SkipToEndOfHand() {
        SkipUntil([] { return !CurrentGame().IsRoundInProgress(); });
    }

    /// Changes the settings of each scene that is loaded.
    std::function<void(EuchreGame::Configurations&)> Arrange;
    /// The events from the bidding on, such as "Left passes" and "turn Top".
    std::vector<std::string> Trace;

private:
    void FollowEvents(EuchreGameEvents& events) {
        const auto noteSeat = [this](std::string_view format) {
            return [this, format](const IPlayerController& player, const auto&...) {
                Trace.push_back(Format(format, player.Seat()));
            };
        };
        const auto note = [this](const char* text) { return [this, text](const auto&...) { Trace.push_back(text); }; };

        events.OnStartBid.Add(this, noteSeat("bid {0}"));
        events.OnStartTrumpDecision.Add(this, noteSeat("trump {0}"));
        events.OnStartTurn.Add(this, noteSeat("turn {0}"));
        events.OnPlayerPassBid.Add(this, noteSeat("{0} passes"));
        events.OnPlayerPassTrump.Add(this, noteSeat("{0} passes"));
        events.OnGoAlone.Add(this, noteSeat("{0} alone"));
        events.OnPlayCard.Add(this, noteSeat("{0} plays"));
        events.OnElectTrumpByOrderUp.Add(this, note("ordered up"));
        events.OnElectTrumpByChoice.Add(this, note("named"));
        events.OnTieRound.Add(this, note("misdeal"));
        events.OnFinishRound.Add(this, note("hand over"));
        events.OnFinishGame.Add(this, note("game over"));
        events.OnDiscardCard.Add(this, [this](const ConstCardPtr& card, bool isHeard) {
            if (isHeard) Trace.push_back("discard " + card->ToString());
        });
    }
};

}  // namespace EuchreGame
