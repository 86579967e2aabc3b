// Corrects the table's layout for the device, at the start and whenever the screen changes.
#pragma once

#include <utility>

#include "screens/adaptation/GameViewAspectRatioFixer.h"
#include "screens/adaptation/GameViewAspectRatioFixerTablet.h"
#include "table/scene/TableLayout.h"
#include "table/scene/TableScene.h"

namespace EuchreGame {

class GameViewDeviceTypeAdjuster final : public Component {
public:
    explicit GameViewDeviceTypeAdjuster(TableScene table) : _table(std::move(table)) {}

    /// Starts from the table's own layout, so that nothing is left of what was done for an earlier screen.
    void SetView();

    Handle<GameViewAspectRatioFixer> m_PhoneGameViewAdjuster;
    Handle<GameViewAspectRatioFixerTablet> m_TabletGameViewAdjuster;

protected:
    void OnStart() override { StartRoutine(FollowScreen()); }

private:
    Task<> FollowScreen();

    TableScene _table;
    TableLayout _layout = TableLayout::Load();
};

/// Adds the adjuster and its two fixers, with the shipped values.
void AddGameViewAdjusters(SceneObject& parent, const TableScene& table);

}  // namespace EuchreGame
