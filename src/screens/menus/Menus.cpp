/*
 * Creates two canvases, one for the settings and statistics panels and one for the name popup, and
 * records the resulting pages in the registry. Each panel is built by PanelLayout, filled with its
 * pages, given a first menu and connected to its whole-screen button. The order of creation
 * matters, both for the pages inside the settings panel and for the two panels on their shared
 * canvas.
 */
#include "screens/menus/Menus.h"

#include <string>
#include <utility>

#include "core/native/Native.h"
#include "core/utilities/screen/DeviceData.h"
#include "kit/Surfaces.h"
#include "screens/menus/legal/LegalLayout.h"
#include "screens/menus/names/ChangeNamePopupLayout.h"
#include "screens/menus/names/ChangeNameView.h"
#include "screens/menus/panel/PanelLayout.h"
#include "screens/menus/settings/SettingsMainPanel.h"
#include "screens/menus/statistics/StatisticsMainPanel.h"
#include "screens/windows/WindowFrame.h"

namespace EuchreGame::UI {

namespace {

/// A tablet with the portrait table shows the phone's menus, enlarged to suit its width.
SceneObject& AddCanvas(std::string name, int sortOrder) {
    // Decided once, when the canvas is built; a later change of orientation doesn't alter the
    // zoom.
    const bool isEnlarged = TessoraCore::Utilities::Native::IsTablet() && DeviceData::IsPortrait();
    SceneObject& canvas = Kit::MakeCanvas(SceneObject::Create(std::move(name)), sortOrder).Object();
    // The zoomed object is returned in place of the canvas, so that whatever callers add is
    // enlarged with it. A zoom of 1 keeps the same structure on other devices.
    return Kit::AddZoom(canvas, isEnlarged ? 1.4f : 1);
}

SettingsMainPanel& AddSettings(SceneObject& canvas, std::shared_ptr<Configurations> configurations) {
    const PanelLayout layout = PanelLayout::Build(canvas, "SettingsPanel");
    // The settings page closes the panel in its first frame, so the other pages must have theirs before it.
    UiRules& rules = AddRulesPage(layout);
    LegalUi& legal = AddLegalPage(layout);

    const auto [page, list] = layout.AddPage<SettingsMainPanel>("Settings");
    page.back = "Settings";
    page.customButtonText = "Done";
    page.AppearVertical = true;
    // Moves this function's own copy of the shared pointer, so the caller's stays valid.
    page.configs = std::move(configurations);
    page.parent = Kit::AddSection(*list.Content);
    page._scrollRect = list;
    // These two handles are how the settings page reaches the pages built above.
    page.m_RulesPanel = rules;
    page.m_LegalMenu = legal;
    page.m_WholeScreenTabletBackButton = layout.WholeScreenButton;

    layout.Panel->FirstMenu = page;
    layout.WholeScreenButton->OnClick.Add(&page, [&page] { page.Close(true, true); });
    return page;
}

StatisticsMainPanel& AddStatistics(SceneObject& canvas) {
    const PanelLayout layout = PanelLayout::Build(canvas, "StatisticsPanel");
    const auto [page, list] = layout.AddPage<StatisticsMainPanel>("Statistics");
    page.customButtonText = "Clear";
    page.AppearVertical = true;
    // The statistics fill the list's content directly, while the settings put their rows into a
    // section inside it.
    page.parent = list.Content;
    page.m_WholeScreenTabletBackButton = layout.WholeScreenButton;

    layout.Panel->FirstMenu = page;
    // The button goes through the panel here and pops its menu, whereas the settings' button
    // closes the page itself.
    layout.WholeScreenButton->OnClick.Add(&*layout.Panel, &UiParentPanel::PopMenu);
    return page;
}

}  // namespace

void AddMenus(const TableScene& table, const std::shared_ptr<Configurations>& configurations,
              WindowRegistry& registry) {
    SceneObject& menus = AddCanvas("Menus", Kit::Layers::Menus);
    registry.settingsMainPanel = AddSettings(menus, configurations);
    // Later, and so in front: the settings' whole-screen button stays shown under the statistics.
    registry.statisticsMainPanel = AddStatistics(menus);

    // The popup has a canvas of its own, so its layer is set apart from that of the menus.
    registry.changeNamePopup = AddChangeNamePopup(AddCanvas("PlayerNames", WindowLayers::PlayerNames));
    // Name is dereferenced for each seat in the table, so a seat without one can't be passed in.
    for (const auto& [seat, parts] : table.Seats) parts.Name->Object().Add<ChangeNameView>(seat);
}

}  // namespace EuchreGame::UI
