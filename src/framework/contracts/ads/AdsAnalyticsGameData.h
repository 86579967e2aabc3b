// The game's answer when the ads' analytics ask where the player is.
#pragma once

#include <string>
#include <utility>

namespace Tessora::Modules::Advertisement {

class AdsAnalyticsGameData {
public:
    AdsAnalyticsGameData() = default;
    AdsAnalyticsGameData(std::string gameMode, std::string appScreen)
        : _appScreen(std::move(appScreen)), _gameMode(std::move(gameMode)) {}

    std::string AppScreen() const { return OrDefault(_appScreen); }
    std::string GameMode() const { return OrDefault(_gameMode); }

private:
    static std::string OrDefault(const std::string& text) { return text.empty() ? "Default" : text; }

    std::string _appScreen;
    std::string _gameMode;
};

}  // namespace Tessora::Modules::Advertisement
