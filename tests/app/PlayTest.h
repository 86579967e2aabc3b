// The fixture of tests that sit at the shipped app's table.
#pragma once

#include <string>
#include <string_view>

#include "app/AppTest.h"
#include "game/GameController.h"
#include "game/data/GameData.h"
#include "rules/configs/Configurations.h"
#include "support/GameDataAccess.h"

class PlayTest : public AppTest {
protected:
    /// Launches the app on a shipped device, and answers whatever it asks before its first game.
    void SitDown(const std::string& device = "phone");

    /// Starts a new game in which the nine of hearts is turned up, the user holds JD AD JH AH KH, and the other seats
    /// hold too little to bid.
    static void DealHearts(EuchreGame::Seat dealer);
    /// Waits until a text or an object is in view and its window has finished opening.
    void WaitFor(std::string_view textOrName);

    static EuchreGame::GameController& Controller() { return *EuchreGame::GameController::Instance(); }
    static EuchreGame::Game& CurrentGame() { return EuchreGame::GameDataAccess::MutableCurrentGame(); }
    static const EuchreGame::Round& CurrentRound() { return CurrentGame().CurrentRound(); }
    static EuchreGame::Configurations& Settings() { return *Controller().configurations; }
};

/// For `INSTANTIATE_TEST_SUITE_P`.
inline auto DeviceShapes() {
    return testing::Values("phone", "phone-notch", "tablet", "tablet-small");
}
std::string DeviceTestName(const testing::TestParamInfo<const char*>& info);
