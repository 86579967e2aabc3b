// Lets the remote configuration decide whether crash reports carry the game's history.
#pragma once

#include "engine/scene/Component.h"

namespace EuchreGame {

class CrashBreadcrumbHistoryStarter final : public Component {
    void OnStart() override;
};

}  // namespace EuchreGame
