/*
 * Brings the app to a table with a running game and deals a fixed hand there, so that the tests
 * built on it can name their cards and wait for prompts by text.
 */
#include "app/PlayTest.h"

#include "base/text/Strings.h"
#include "drive/Autoplay.h"
#include "support/ScriptedDeal.h"

using namespace EuchreGame;

void PlayTest::SitDown(const std::string& device) {
    UseDevice(device);
    Relaunch();
    Random chance;
    Drive::Autoplay(Running(), chance).PlayUntil([] {
        return GameData::Instance() && GameData::Instance()->GetGame();
    });
}

void PlayTest::DealHearts(Seat dealer) {
    Script({"JD AD JH AH KH", "9D TH 9C QS TS", "TD QH TC 9S KC", "QD KD QC KS AS"}, "9H");
    Settings().HasDesiredDealer = true;
    Settings().DealerSeat = dealer;
    Controller().StartNewGame(false);
}

void PlayTest::WaitFor(std::string_view textOrName) {
    Do("until " + std::string(textOrName));
    RunFor(0.25);
}

// phone-notch becomes phone_notch, since GoogleTest takes no dashes in these names.
std::string DeviceTestName(const testing::TestParamInfo<const char*>& info) {
    return Replace(info.param, "-", "_");
}
