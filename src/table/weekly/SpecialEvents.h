// Card backs that take the place of the weekly one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Describe.h"
#include "engine/graphics/Sprite.h"

namespace EuchreGame {

struct SpecialEvent {
    std::string eventId;
    int day = 1;
    int month = 1;
    Sprite asset;
};
BOOST_DESCRIBE_STRUCT(SpecialEvent, (), (eventId, day, month, asset))

/// The first entry that matches wins. Without one the sprite is empty.
struct SpecialEvents {
    /// A day that this year lacks is passed over.
    Sprite GetAssetBasedOnCurrentWeek(int weekOfYear) const;
    Sprite GetAssetBasedOnID(std::string_view eventID) const;

    std::vector<SpecialEvent> holidays;
};
BOOST_DESCRIBE_STRUCT(SpecialEvents, (), (holidays))

}  // namespace EuchreGame
