// The page that shows the user's statistics, and offers to clear them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/contracts/ads/AdVisibilityBan.h"
#include "screens/menus/panel/UiMenu.h"
#include "screens/menus/panel/UiRows.h"

namespace EuchreGame::UI {

/// The only page of its panel. While it is open the game is paused and the footer ad banned.
class StatisticsMainPanel final : public UiMenu {
public:
    /// Where the sections go.
    Handle<SceneObject> parent;
    /// Shown in landscape only.
    Handle<Button> m_WholeScreenTabletBackButton;

    using UiMenu::Open;
    /// With `cameFromSettings`, closing the page leads back to them.
    void Open(bool cameFromSettings);

    void OnOpen() override;
    void OnClose() override;

    /// Minutes and seconds, however many minutes: "62:05".
    static std::string FormatTime(std::uint64_t timePlayedInSeconds);
    /// A fraction, cut to four characters rather than rounded: "(66.6%)".
    static std::string GetPercentage(float value);

private:
    void OnInitialize() override;
    void OnCustomButtonClick() override;

    void UpdateValues();
    void Close();

    /// In the order of the page's table of figures.
    std::vector<Handle<UiLabelText>> _values;
    bool m_CameInFromSettings = false;
    TessoraCore::Ads::Visibility::AdVisibilityBan _statisticsBan{"Statistics Ban"};
};

}  // namespace EuchreGame::UI
