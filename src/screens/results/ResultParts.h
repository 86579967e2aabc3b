// What the end-of-round and the end-of-game window are both built from. Each function adds one child to `parent`.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiParticles.h"
#include "rules/Seat.h"

namespace EuchreGame::UI::ResultParts {

/// A ribbon lies across a panel's top edge. It stands this far above it, and reaches this far below its margin.
inline constexpr float RibbonOverhang = 16;
inline constexpr float RibbonRoom = 24;

/// A point in the middle of a panel's top edge, which the panel's column leaves alone.
SceneObject& AddCrest(SceneObject& panel, std::string name);

/// These three are placed from the middle of `parent`. `sprite` is a name in `sprites`.
Image& AddPicture(SceneObject& parent, std::string_view sprite, Vec2 position, Vec2 size);
Label& AddFigure(SceneObject& parent, std::string name, Vec2 position, float size, Color color);
UiParticles& AddParticles(SceneObject& parent, Vec2 position, ParticleSettings settings);

/// For a crest: a ribbon across the top of the panel, and a title to go on it.
Image& AddRibbon(SceneObject& parent, bool isWin);
Label& AddRibbonTitle(SceneObject& parent, std::string text);

/// A tile that is headed by the team's name, and shares a line with the other team's.
SceneObject& AddTeamTile(SceneObject& parent, TeamType team, float height);

/// Gold sparks that twinkle all over an area until they are stopped.
ParticleSettings Glitter(Vec2 area, float rate);

}  // namespace EuchreGame::UI::ResultParts
