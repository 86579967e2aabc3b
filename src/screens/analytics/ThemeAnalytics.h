// Sends what the theme pickers report as the game's settings events.
#pragma once

#include "screens/analytics/EuchreAnalytics.h"
#include "table/themes/pickers/IThemeAnalytics.h"

namespace EuchreGame {

class ThemeAnalytics final : public IThemeAnalytics {
public:
    void SendCardBackChange() override { Send(EuchreSettingsPopup::CardBackChange); }
    void SendCardFrontChange() override { Send(EuchreSettingsPopup::CardFrontChange); }
    void SendBackgroundChange() override { Send(EuchreSettingsPopup::BackgroundChange); }

private:
    static void Send(EuchreSettingsPopup event) { EuchreAnalytics::Instance().SendEuchreSettingsEvent(event); }
};

}  // namespace EuchreGame
