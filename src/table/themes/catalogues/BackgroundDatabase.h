// The table backgrounds that the user can choose from.
#pragma once

#include <vector>

#include "base/Describe.h"
#include "engine/graphics/Sprite.h"

namespace EuchreGame {

/// The three lists are indexed alike. An index outside them throws std::out_of_range.
struct BackgroundDatabase {
    /// On a tablet this is the thumbnail, which is drawn for a wide screen.
    Sprite GetBackgroundSprite(int index) const;
    Sprite GetTopHudBackgroundSprite(int index) const { return topHudBackgrounds.at(index); }
    Sprite GetBackgroundSpriteThumbnail(int index) const { return spritesThumbnails.at(index); }

    /// What the chooser shows.
    std::vector<Sprite> GetBackgroundSprites() const { return spritesThumbnails; }
    int GetSpritesCount() const { return static_cast<int>(sprites.size()); }

    std::vector<Sprite> sprites;
    std::vector<Sprite> topHudBackgrounds;
    std::vector<Sprite> spritesThumbnails;
};
BOOST_DESCRIBE_STRUCT(BackgroundDatabase, (), (sprites, topHudBackgrounds, spritesThumbnails))

}  // namespace EuchreGame
