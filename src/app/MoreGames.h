// Joins the game's screens to the panels of cross promotion.
#pragma once

namespace App {

/// Adds the panels, unless an earlier scene has left them. Call it before the screens are built.
void AddMoreGames();

}  // namespace App
