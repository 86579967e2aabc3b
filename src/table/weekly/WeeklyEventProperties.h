// The pictures that a weekly event could offer, of each kind.
#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace EuchreGame {

enum class ThumbnailSelection { BACK, BG, FRONT };

struct WeeklyEventProperties {
    std::span<const Sprite> GetListBasedOnSelection(ThumbnailSelection selection) const {
        switch (selection) {
            case ThumbnailSelection::BACK: return cardBacks;
            case ThumbnailSelection::BG: return backgrounds;
            case ThumbnailSelection::FRONT: return cardFronts;
        }
        return {};
    }

    std::vector<Sprite> cardBacks;
    std::vector<Sprite> backgrounds;
    std::vector<Sprite> cardFronts;
};

}  // namespace EuchreGame
