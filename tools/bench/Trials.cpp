#include "bench/Trials.h"

#include <array>
#include <ctime>
#include <functional>
#include <utility>

#include "base/Maths.h"
#include "base/Random.h"
#include "base/json/Json.h"
#include "bench/LiveApp.h"
#include "bench/Process.h"
#include "drive/Autoplay.h"
#include "drive/Player.h"
#include "drive/Prompts.h"
#include "engine/ui/Inspection.h"
#include "rules/EuchreGameEvents.h"

namespace Bench {
namespace {

using Drive::Player;
using EuchreGame::EuchreGameEvents;

constexpr double SecondsBetweenLooks = 0.5;
/// For a window to open, and for whatever moves in it to come to rest.
constexpr double SettlingSeconds = 3;
constexpr double RestSeconds = 15;

constexpr int EarlyGame = 5;
constexpr int LateGame = 50;
/// Showing every frame of fifty games would take hours.
constexpr int LooksBetweenFrames = 25;

void ShowGameScene(LiveApp& app) {
    app.RunUntil([] { return Scenes::ActiveName() == "Game"; });
}

void PlayUntil(LiveApp& app, Random& chance, const std::function<bool()>& isThere) {
    app.RunUntil([&] {
        app.RunFor(SecondsBetweenLooks);
        if (isThere()) return true;
        if (const auto point = Drive::ChooseAnswer(chance)) app.TapAt(*point);
        return false;
    });
}

void PlayUntilTappable(LiveApp& app, Random& chance, std::string_view name) {
    PlayUntil(app, chance, [name] { return Player::CanTap(name); });
}

void Tap(LiveApp& app, std::string_view name) {
    app.RunUntil([name] { return Player::CanTap(name); });
    app.TapAt(Inspection::Find(name)->TapPoint.value());
}

/// The frames from the start of the next hand to its first bid.
std::vector<double> TimeNextDeal(LiveApp& app) {
    struct : Trackable {
    } listening;
    std::ptrdiff_t first = 0;
    bool isDealt = false;
    EuchreGameEvents::Instance()->OnStartNewRound.Add(&listening, [&](auto&) { first = std::ssize(app.FrameTimes()); });
    EuchreGameEvents::Instance()->OnStartBid.Add(&listening, [&](auto&) { isDealt = true; });
    Tap(app, "NextHand");
    app.RunUntil([&] { return isDealt; });
    return {app.FrameTimes().begin() + first, app.FrameTimes().end()};
}

/// What the app costs once it has settled.
struct Stretch {
    double CpuMs;
    double MainCpuMs;
    double WallMs;
    int PresentedFrames;
};

Stretch MeasureSettled(LiveApp& app) {
    app.RunFor(SettlingSeconds);
    const int presented = app.Shown().PresentedFrames();
    const double start = NowMilliseconds();
    const double cpu = CpuMilliseconds();
    const double mainCpu = ThreadCpuMilliseconds();
    app.RunFor(RestSeconds);
    return {.CpuMs = CpuMilliseconds() - cpu,
            .MainCpuMs = ThreadCpuMilliseconds() - mainCpu,
            .WallMs = NowMilliseconds() - start,
            .PresentedFrames = app.Shown().PresentedFrames() - presented};
}

Json Rest(LiveApp& app) {
    const Stretch rest = MeasureSettled(app);
    return {{"cpu_percent", 100 * rest.CpuMs / rest.WallMs}, {"presented_frames", rest.PresentedFrames}};
}

/// Leaves the app waiting for the user.
Json Wait(LiveApp& app) {
    const Stretch wait = MeasureSettled(app);
    return {{"cpu_ms", wait.CpuMs},
            {"main_cpu_ms", wait.MainCpuMs},
            {"wall_ms", wait.WallMs},
            {"presented_frames", wait.PresentedFrames}};
}

Json Launch(App::LaunchPlan plan) {
    LiveApp app(std::move(plan));
    ShowGameScene(app);
    const Vec2 window = app.Shown().Size();
    return {{"first_frame_at", NowMilliseconds()}, {"window", {RoundToInt(window.X), RoundToInt(window.Y)}}};
}

/// In real time: a hand and its result, the next deal, the settings left open, and then the background.
Json Hand(App::LaunchPlan plan) {
    Random chance(plan.Options.Seed.value_or(0));
    LiveApp app(std::move(plan));
    ShowGameScene(app);
    const auto launchFrames = std::ssize(app.FrameTimes());
    PlayUntilTappable(app, chance, "NextHand");
    app.RunFor(SettlingSeconds);

    Json figures;
    figures["frames_ms"] = std::vector(app.FrameTimes().begin() + launchFrames, app.FrameTimes().end());
    figures["rss_mb"] = ResidentMegabytes();
    figures["deal_frames_ms"] = TimeNextDeal(app);
    Tap(app, "Settings");
    figures["menu"] = Rest(app);
    app.SendToBackground();
    figures["background"] = Rest(app);
    return figures;
}

/// In real time: the user's bid and then the user's turn, each left waiting.
Json Waiting(App::LaunchPlan plan) {
    Random chance(plan.Options.Seed.value_or(0));
    LiveApp app(std::move(plan));
    ShowGameScene(app);
    Json prompts;
    PlayUntilTappable(app, chance, "PassBid");
    prompts["bid"] = Wait(app);
    PlayUntil(app, chance, [] { return Player::IsVisible("PlayHint"); });
    prompts["turn"] = Wait(app);
    return {{"prompts", prompts}};
}

/// On a stepped clock, as fast as the games can be played.
Json Games(App::LaunchPlan plan) {
    plan.Options.SteppedFrom = DateTime::FromUnixSeconds(std::time(nullptr));
    Random chance(plan.Options.Seed.value_or(0));
    LiveApp app(std::move(plan));
    Drive::Autoplay autoplay(app.Running(), chance);
    int looks = 0;
    const auto residentAfter = [&](int games) {
        autoplay.PlayUntil([&] {
            if (++looks % LooksBetweenFrames == 0) app.RunOnce();
            return autoplay.Games() >= games;
        });
        return ResidentMegabytes();
    };
    return {{"early_rss_mb", residentAfter(EarlyGame)}, {"late_rss_mb", residentAfter(LateGame)}};
}

}  // namespace

std::span<const Trial> Trials() {
    static constexpr std::array<Trial, 4> table{
        {{"launch", Launch}, {"hand", Hand}, {"games", Games}, {"waiting", Waiting}}};
    return table;
}

}  // namespace Bench
