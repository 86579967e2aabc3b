/*
 * Turns calls from the game into named events with parameters and passes them to the mediator, all
 * through one Send helper. The single instance also remembers the last screen and game mode
 * reported, and answers the ads module's requests with them. That answer is registered when the
 * instance is first created, so nothing responds to the request before then. Names come from fixed
 * strings, from the enumerations' tags or from tables indexed by theme.
 */
#include "screens/analytics/EuchreAnalytics.h"

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/Global.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/AnalyticsEvent.h"
#include "framework/modules/Services.h"
#include "game/data/GameData.h"

namespace EuchreGame {

using Tessora::Modules::Advertisement::AdsAnalyticsGameData;
using namespace TessoraCore;
using namespace TessoraCore::Analytics;

namespace {

// The position in the table is the theme's index, so reordering the entries would report one theme
// under another's name. The same holds for the backgrounds below.
constexpr auto CardFaceEvents =
    std::to_array<std::string_view>({"tk_card_face_default", "tk_card_face_2", "tk_card_face_3"});
constexpr auto BackgroundEvents =
    std::to_array<std::string_view>({"tk_background_default", "tk_background_blue", "tk_background_green",
                                     "tk_background_purple", "tk_background_red"});

// Joins the instance to its registration, so that the one can't exist without the other. The
// member is constructed before the constructor's body runs, so the analytics object is complete by
// the time the response is registered.
struct Registered {
    Registered() {
        Services::Mediator()->RegisterResponse<AdsAnalyticsGameData>(
            [] { return EuchreAnalytics::Instance().GetAnalyticsGameData(); });
    }

    EuchreAnalytics Analytics;
};

enum class Sampling { Off, On };

// The defaults suit a plain event: no parameters, no sampling and the game's own group. The name
// and the parameters are taken by value and moved on into the message.
void Send(std::string name, std::vector<TsParameter> parameters = {}, Sampling sampling = Sampling::Off,
          std::string_view group = EuchreAnalytics::AnalyticsGroup) {
    Services::Mediator()->Send(AnalyticsEvent(std::move(name), TargetProviders::Firebase, std::move(parameters),
                                              sampling == Sampling::On, std::string(group)));
}

void SendThemeChanged(std::string name, int amount) {
    Send(std::move(name), {{"times_selected", amount}});
}

// Reads the level at the moment of sending, so an event carries the difficulty then in force and
// not the one a game began with.
TsParameter CurrentDifficulty() {
    return {"difficulty", EuchreAnalytics::GetDifficultyName(GameData::Instance()->CurrentAiDifficulty())};
}

std::string ThemeEvent(std::span<const std::string_view> names, int index) {
    // The index is signed and so is std::ssize, so a negative index is caught as well as one past
    // the end. With three card faces, 2 gives "tk_card_face_3" and 3 throws.
    if (index < 0 || index >= std::ssize(names)) throw InvalidOperation("(Vostrek): Theme does not exist");
    return std::string(names[index]);
}

}  // namespace

EuchreAnalytics& EuchreAnalytics::Instance() {
    return Global<Registered>::Get().Analytics;
}

void EuchreAnalytics::EventScreenChange(AppScreen gameScreen) {
    // Stored before the event goes out, so a request for the ads' data made during the sending
    // already gets the new screen.
    CurrentAppScreen = gameScreen;
    Send("tk_screen_show", {{"screen", GetAnalyticsName(gameScreen)}});
}

void EuchreAnalytics::SendGameMode(GameMode gameMode, GameEvent start, int totalPoints) {
    // The mode is stored for whatever event is passed, not just for the start of a game.
    CurrentGameMode = gameMode;
    Send("tk_game_mode",
         {{"mode", GetAnalyticsName(gameMode)}, {"event", GetAnalyticsName(start)}, {"score", totalPoints}},
         Sampling::On);
}

void EuchreAnalytics::SendRound(GameEvent gameEvent, int score) const {
    // Sampling is spelled out only because the group, which differs here, comes after it in the
    // parameter list.
    Send("tk_round", {{"event", GetAnalyticsName(gameEvent)}, {"score", score}}, Sampling::Off, "");
}

void EuchreAnalytics::SendEventMissdeal() const {
    Send("tk_screen_show_missdeal");
}

void EuchreAnalytics::SendGameStarted(bool startedFromNewGameButton) const {
    Send("tk_game_started",
         {{"from_new_game_button", startedFromNewGameButton ? "true" : "false"}, CurrentDifficulty()}, Sampling::On);
}

void EuchreAnalytics::SendGameEventTessora(int playerScore, GameEvent gameEventType) const {
    Send("tk_game", {{"event", GetAnalyticsName(gameEventType)}, {"score", playerScore}, CurrentDifficulty()},
         Sampling::On);
}

void EuchreAnalytics::SendGameStartInfoEvents(bool stickToTheDealer, bool canadianLoner) const {
    if (stickToTheDealer) Send("tk_game_started_stick_it_to_dealer");
    if (canadianLoner) Send("tk_game_started_canadian_loner");
}

void EuchreAnalytics::SendGameEndedInfoEvents(bool stickToTheDealer, bool canadianLoner) const {
    if (stickToTheDealer) Send("tk_game_ended__stick_it_to_dealer");
    if (canadianLoner) Send("tk_game_ended_canadian_loner");
}

void EuchreAnalytics::SendGameFinishedWithDifficulty(AiType aiDifficulty, bool gameWon) const {
    // The level comes from the caller here, while SendGameStarted and SendGameEventTessora look up
    // the current one.
    Send(gameWon ? "tk_game_win_difficulty" : "tk_game_lose_difficulty",
         {{"difficulty", GetDifficultyName(aiDifficulty)}});
}

void EuchreAnalytics::SendEuchreSettingsEvent(EuchreSettingsPopup event) const {
    // The popup's tag completes the name: CardFront has the tag "card_face_show" and gives
    // "tk_screen_card_face_show".
    Send("tk_screen_" + GetAnalyticsName(event));
}

void EuchreAnalytics::SendCardFrontThemeChanged(int index, int amount) const {
    SendThemeChanged(GetThemeEventNameFromIndex(index), amount);
}

void EuchreAnalytics::SendBackgroundThemeChanged(int index, int amount) const {
    SendThemeChanged(GetBackgroundChangeEventNameForIndex(index), amount);
}

void EuchreAnalytics::SendCardBackThemeChanged(int index, int amount) const {
    // The name is built from the number, so a further card back needs no table entry: 0 gives
    // "tk_card_back_default" and 3 gives "tk_card_back_3".
    SendThemeChanged("tk_card_back_" + (index == 0 ? "default" : std::to_string(index)), amount);
}

void EuchreAnalytics::SendWinningCardSettingToggle(bool state) const {
    Send(state ? "tk_settings_winning_card_show_on" : "tk_settings_winning_card_show_off");
}

void EuchreAnalytics::SendTrumpCardSettingsToggleEvent(bool state) const {
    Send(state ? "tk_settings_trump_card_show_on" : "tk_settings_trump_card_show_off");
}

std::string EuchreAnalytics::GetDifficultyName(AiType aiType) {
    switch (aiType) {
        case AiType::AiHard: return "hard";
        case AiType::AiNormal: return "normal";
        case AiType::AiEasy: return "easy";
    }
    // Reached only by a value outside the three cases. As the switch has no default, a compiler
    // can warn when a level is added without a name.
    throw InvalidOperation("(Vostrek): Should not happen");
}

std::string EuchreAnalytics::GetThemeEventNameFromIndex(int index) {
    return ThemeEvent(CardFaceEvents, index);
}

std::string EuchreAnalytics::GetBackgroundChangeEventNameForIndex(int index) {
    return ThemeEvent(BackgroundEvents, index);
}

AdsAnalyticsGameData EuchreAnalytics::GetAnalyticsGameData() const {
    // Until something has been reported, these are the defaults from the class: GameMode::Default
    // and AppScreen::Game.
    return {GetAnalyticsName(CurrentGameMode), GetAnalyticsName(CurrentAppScreen)};
}

}  // namespace EuchreGame
