/*
 * Joins the three lists in the order that gives each back its index: with 2 default backs, index 2
 * is the first weekly one.
 */
#include "table/themes/catalogues/CardsBackDatabase.h"

namespace EuchreGame {

std::vector<Sprite> CardsBackDatabase::GetAllSprites() const {
    std::vector<Sprite> allSprites = defaultSprites;
    allSprites.insert(allSprites.end(), weeklySprites.begin(), weeklySprites.end());
    allSprites.insert(allSprites.end(), extraSprites.begin(), extraSprites.end());
    return allSprites;
}

}  // namespace EuchreGame
