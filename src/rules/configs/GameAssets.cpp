/*
 * Fills a new GameAssets from three JSON resources; each call makes its own Settings object, so
 * edits to an earlier one do not carry over.
 */
#include "rules/configs/GameAssets.h"

#include "base/json/Serialization.h"
#include "engine/resources/Resources.h"

namespace EuchreGame {

GameAssets GameAssets::Load() {
    GameAssets assets;
    FromJson(Resources::LoadJson("game/configurations.json"), *assets.Settings);
    FromJson(Resources::LoadJson("game/animation-speeds.json"), assets.Timings);
    FromJson(Resources::LoadJson("game/gameplay.json"), assets.Gameplay);
    return assets;
}

}  // namespace EuchreGame
