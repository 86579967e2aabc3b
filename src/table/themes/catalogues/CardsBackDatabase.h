// The card backs that the user can choose from.
#pragma once

#include <vector>

#include "base/Describe.h"
#include "engine/graphics/Sprite.h"

namespace EuchreGame {

/// An index counts through the default backs, then the weekly ones, then the extra ones. One outside the catalogue
/// throws std::out_of_range.
struct CardsBackDatabase {
    Sprite GetCardBack(int index) const { return GetAllSprites().at(index); }
    std::vector<Sprite> GetAllSprites() const;

    std::vector<Sprite> GetWeeklySprites() const { return weeklySprites; }
    Sprite GetWeeklyBack(int position) const { return weeklySprites.at(position); }

    int GetDefaultSpritesCount() const { return static_cast<int>(defaultSprites.size()); }
    int GetExtraSpritesCount() const { return static_cast<int>(extraSprites.size()); }

    std::vector<Sprite> defaultSprites;
    /// One for each week of the year, in order.
    std::vector<Sprite> weeklySprites;
    std::vector<Sprite> extraSprites;
};
BOOST_DESCRIBE_STRUCT(CardsBackDatabase, (), (defaultSprites, weeklySprites, extraSprites))

}  // namespace EuchreGame
