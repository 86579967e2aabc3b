/*
 * Plays a set number of whole games by stepping an engine frame by frame until enough have
 * finished. The constructor of Match sets up the engine, the settings and the game logic, and then
 * listens to the game's events. Those handlers count hands and wins and ask for the next round,
 * while the loop in Run starts the next game and turns a reported error or a stall into an
 * exception.
 */
#include "selfplay/SelfPlay.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "base/text/Format.h"
#include "engine/app/Engine.h"
#include "engine/app/UncaughtErrors.h"
#include "engine/time/Time.h"
#include "framework/bus/Mediator.h"
#include "framework/bus/messages/ApplicationMessages.h"
#include "framework/modules/Services.h"
#include "game/GameLogic.h"
#include "rules/EuchreGameEvents.h"
#include "selfplay/DealRecorder.h"

namespace SelfPlay {
namespace {

using namespace EuchreGame;
using namespace TessoraCore;

/// Makes one step of the clock outlast any wait of the game, so that every frame brings an answer.
constexpr float TimeScale = 1000;
/// Far more than the longest hand takes, with the start of its game.
constexpr int MaxFramesPerHand = 200;

GameAssets AssetsFor(const Options& options) {
    GameAssets assets;
    Configurations& settings = *assets.Settings;
    settings.OverrideAutomaticAi = true;
    settings.ApplyStickToTheDealerNextRound = options.StickTheDealer;
    settings.ApplyCanadianLonerNextRound = options.CanadianLoner;
    for (const Seat seat : EnumValues<Seat>) {
        settings.GetProfile(seat).PlayerType = PlayerType::Ai;
        // The seat's number is the index, so the first level goes to seat 0.
        settings.GetProfile(seat).AiType = options.Levels[static_cast<int>(seat)];
    }
    return assets;
}

/// Does what the result windows do in the app: it goes on to the next hand, and to the next game.
class Match : public Trackable {
public:
    explicit Match(const Options& options)
        : _games(options.Games), _engine({.SteppedFrom = DateTime(2026, 1, 1), .Seed = options.Seed}) {
        // The error is only stored here. Run throws it once the step is over, so that it reaches
        // the caller of Play.
        UncaughtErrors::OnReported().Add(this, [this](const std::string& error) { _error = error; });
        OpenGameplayGate();
        Time::SetScale(TimeScale);
        _controller = AddGameLogic(SceneObject::Create("Game"), AssetsFor(options), UserStatistics::NotKept);

        EuchreGameEvents& events = *EuchreGameEvents::Instance();
        // Made before the handlers below are added, because they ask for the next round, whose
        // start replaces the record.
        if (options.OnRecord) _recorder.emplace(events, options.OnRecord);
        events.OnTieRound.Add(this, &Match::OnHandFinished);
        events.OnFinishRound.Add(this, [this](const IGame&) { OnHandFinished(); });
        events.OnFinishGame.Add(this, &Match::OnGameFinished);
    }

    Result Run() {
        while (_result.Games < _games) {
            // The flag starts as false, so no start is requested here for the first game. After
            // the last game the loop ends first, and no extra game begins.
            if (std::exchange(_isGameOver, false)) _controller->StartNewGame(false);
            _engine.Step();
            // The count returns to 0 when a hand ends. From the start, 200 steps without a
            // finished hand are accepted and the 201st is a stall.
            if (++_framesThisHand > MaxFramesPerHand) _error = "It has stalled.";
            if (_error) throw InvalidOperation(Format("Game {0} failed: {1}", _result.Games, *_error));
        }
        return _result;
    }

private:
    static void OpenGameplayGate() {
        const auto bus = std::make_shared<Mediator::Mediator>();
        bus->RegisterResponse<Initialization::CanProceedToGameplay>(
            [] { return Initialization::CanProceedToGameplay(); });
        Services::Set<Mediator::IMediator>(bus);
        // The handler holds a share of the bus, which keeps it alive after this function returns
        // and until the application stops.
        Application::Events().Stopped.Add([owner = bus]() mutable { owner.reset(); });
    }

    void CountHand() {
        ++_result.Hands;
        _framesThisHand = 0;
    }

    void OnHandFinished() {
        CountHand();
        _controller->StartNewRoundFromFinishRound();
    }

    // The hand that ends a game is counted here too, but asks for no further round.
    void OnGameFinished(const IGame& game) {
        CountHand();
        ++_result.Games;
        ++_result.Wins[static_cast<int>(game.GetWinnerTeam().value())];
        _isGameOver = true;
    }

    const int _games;
    Result _result;
    int _framesThisHand = 0;
    bool _isGameOver = false;
    std::optional<std::string> _error;
    Handle<GameController> _controller;
    std::optional<DealRecorder> _recorder;
    // Members are destroyed in reverse order, so the recorder, the controller and the counters
    // still exist during that frame.
    Engine _engine;  // last: it runs one more frame as it stops
};

}  // namespace

Result Play(const Options& options) {
    return Match(options).Run();
}

}  // namespace SelfPlay
