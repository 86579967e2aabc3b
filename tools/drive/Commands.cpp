/*
 * Binds each command name to a function that does the work and holds the table from which both the
 * lookup and the help text are made. A function takes its arguments from the call one after
 * another, acts through the finger or the engine, and puts what it has to report into the answer.
 * It refuses by throwing, so a normal return means success. Arguments left over are not checked
 * here but by the driver, once the function has returned.
 */
#include "drive/Commands.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "base/text/Strings.h"
#include "core/storage/DataCache.h"
#include "drive/Autoplay.h"
#include "drive/Monkey.h"
#include "engine/time/Time.h"
#include "engine/ui/Inspection.h"
#include "engine/window/Screenshot.h"
#include "framework/modules/TessoraInitializer.h"
#include "game/data/GameData.h"

namespace Drive {
namespace {

// The message names the default limit of Player::Until, so the two must change together.
void Until(Call& call) {
    const std::string text = Trim(call.Given.Text());
    if (!call.Finger.Until(text)) throw InvalidOperation(fmt::format("{:?} did not appear within 60 seconds", text));
}

// The first point is read in a statement of its own because C++ leaves the order of evaluating
// function arguments open. Two reads inside the one call could swap the start and the end.
void Drag(Call& call) {
    const Vec2 from = call.Given.Point();
    call.Finger.Drag(from, call.Given.Point());
}

void PressKey(Call& call) {
    const std::string name = call.Given.Word();
    // Letter case is ignored, so "enter" and "Enter" find the same key. The name has to match in
    // full.
    const auto* key =
        std::ranges::find_if(Enumerators<Key>, [&](auto known) { return EqualsIgnoreCase(known.Name, name); });
    if (key == Enumerators<Key>.end()) throw FormatError(fmt::format("unknown key {:?}", name));
    call.Finger.PressKey(key->Value);
}

// Runs one frame after the return, so the next command finds an app that has already stepped in
// the foreground.
void Resume(Call& call) {
    call.App.BringToForeground();
    call.App.Step();
}

void Resize(Call& call) {
    const int width = call.Given.WholeNumber();
    const int height = call.Given.WholeNumber();
    // Checked before the shape is set, so a refused size leaves the old screen in place.
    if (width == 0 || height == 0) throw FormatError("a side of the screen cannot be 0");
    // The pixel density is carried over; only the sides change.
    Screen::SetShape({.Width = width, .Height = height, .Dpi = Screen::Dpi()});
    call.App.Step();
}

void Dump(Call& call) {
    Json& items = call.Answer["items"] = Json::array();
    for (const ScreenItem& item : Inspection::Items()) {
        // The sides are fractions of pixels and are rounded one by one, halves away from zero: an
        // x of 10.5 is reported as 11 and a width of 99.4 as 99. A rounded x plus a rounded width
        // can therefore miss the rounded right edge by a pixel.
        const auto [x, y, width, height] = item.Bounds;
        items.push_back({{"name", item.Name},
                         {"text", item.Text},
                         {"rect", {std::lround(x), std::lround(y), std::lround(width), std::lround(height)}},
                         {"tappable", item.TapPoint.has_value()}});
    }
    call.Answer["time_scale"] = Time::Scale();
}

void Monkey(Call& call) {
    call.Answer["actions"] = PlayLikeAMonkey(call.App, call.Chance, call.Given.WholeNumber());
}

// The method is a template argument rather than a parameter, so each instance is a plain function
// of one Call and fits the pointer in Command::Run.
template <void (Autoplay::*Play)(int)>
void PlayOn(Call& call) {
    // A new player for each command, so the counts reported cover this command alone. If the game
    // stalls, the exception leaves before they are written, and the answer carries only the error.
    Autoplay player(call.App, call.Chance);
    (player.*Play)(call.Given.WholeNumber());
    call.Answer["hands"] = player.Hands();
    call.Answer["games"] = player.Games();
    call.Answer["taps"] = player.Taps();
}

void ReportGame(Call& call) {
    const auto data = EuchreGame::GameData::Instance();
    if (!data) throw InvalidOperation("the game scene has not been loaded yet");
    // Serialized to the stored text and parsed again, so that the game nests in the answer as JSON
    // and not as one long quoted string.
    call.Answer["game"] = ParseJson(DataCache::Serialize(data->CurrentGame()));
}

void ReportModules(Call& call) {
    using namespace TessoraCore::Initialization;
    Json& unstarted = call.Answer["unstarted"] = Json::array();
    for (const auto& module : DistinctModules(TessoraInitializer::ModuleInfoMap())) {
        // A module without a post-init method owes nothing here. One that has such a method is
        // listed until that has finished too, even when its status is already Initialized.
        const bool owesPostInit = module->PostInitMethod && module->PostInitStatus != PostInitStatus::Done;
        if (module->Status != ModuleStatus::Initialized || owesPostInit) unstarted.push_back(module->ToString());
    }
}

// Run is a bare function pointer, so the lambdas in the rows must not capture; all they need comes
// in through the Call. Names are compared exactly and the first match wins, so each has to be
// unique. The help prints the rows in this order.
constexpr Command Table[] = {
    {"wait", "SECONDS", "let unscaled time pass", [](Call& call) { call.Finger.Wait(call.Given.Number()); }},
    {"until", "TEXT", "wait up to 60 seconds for a text or object name to show", Until},
    {"tap", "TEXT", "tap the control or card with that text or object name",
     [](Call& call) { call.Finger.Tap(Trim(call.Given.Text())); }},
    {"tap-at", "X Y", "tap a point", [](Call& call) { call.Finger.TapAt(call.Given.Point()); }},
    {"drag", "X1 Y1 X2 Y2", "drag from one point to another", Drag},
    {"press", "X Y", "put the finger down", [](Call& call) { call.Finger.Press(call.Given.Point()); }},
    {"release", "", "lift the finger", [](Call& call) { call.Finger.Release(); }},
    {"type", "TEXT", "type into the field that has the keyboard",
     [](Call& call) { call.Finger.Type(call.Given.Text()); }},
    {"key", "NAME", "press Enter, Backspace, Delete, Left, Right, Up, Down, Home, End or Paste", PressKey},
    {"back", "", "press the Back key", [](Call& call) { call.Finger.PressKey(Key::Back); }},
    {"pause", "", "send the app to the background", [](Call& call) { call.App.SendToBackground(); }},
    {"resume", "", "bring it back", Resume},
    {"resize", "W H", "give the device another screen, without cutouts", Resize},
    {"dump", "", "list the texts and controls in view; \"rect\" is [X, Y, W, H]", Dump},
    {"shot", "FILE.png", "save the picture that the window would show",
     [](Call& call) { Screenshot(Trim(call.Given.Text())); }},
    {"monkey", "N", "make N seeded random taps, drags, backs, pauses and waits", Monkey},
    {"play-hands", "N", "answer whatever is asked, by seeded taps, until N more hands are scored",
     PlayOn<&Autoplay::PlayHands>},
    {"play-games", "N", "the same, until N more games have ended", PlayOn<&Autoplay::PlayGames>},
    {"play-taps", "N", "the same, for N taps", PlayOn<&Autoplay::PlayTaps>},
    {"modules", "", "list the modules that have not finished their start-up", ReportModules},
    {"game", "", "give the current game in its stored form", ReportGame},
};

}  // namespace

std::span<const Command> Commands() {
    return Table;
}

}  // namespace Drive
