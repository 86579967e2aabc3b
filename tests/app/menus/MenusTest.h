// The fixture of tests that tap through the shipped menus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/PlayTest.h"
#include "engine/app/Screen.h"
#include "engine/time/Time.h"
#include "framework/contracts/ads/IAdVisibilityBanManager.h"
#include "framework/modules/Services.h"
#include "screens/menus/settings/SettingsMainPanel.h"

class MenusTest : public PlayTest {
protected:
    /// Leaves the game waiting for the user's first bid.
    void SitAtTable(const std::string& device = "phone") {
        SitDown(device);
        DealHearts(EuchreGame::Seat::Right);
        WaitFor("PassBid");
    }

    /// Taps each in turn, and lets every slide end.
    void Follow(const std::vector<std::string_view>& path) {
        for (const std::string_view step : path) {
            Tap(step);
            RunFor(0.8);
        }
    }

    /// Beside the panel, on a landscape table.
    void TapOutside() {
        TapAt({20, Screen::Size().Y / 2});
        RunFor(0.8);
    }

    static bool IsFooterAllowed() {
        return TessoraCore::Services::AdVisibilityBanManager()->CanBeShown(TessoraCore::Ads::Types::AdType::Footer);
    }

    static void ExpectBackAtTheTable() {
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(IsFooterAllowed());
        EXPECT_FALSE(EuchreGame::UI::SettingsMainPanel::AppInSettings());
        for (const auto* button : {"Settings", "Stats", "PassBid"}) EXPECT_TRUE(CanTap(button)) << button;
    }
};
