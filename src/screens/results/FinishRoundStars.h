// One team's row of stars in the end-of-round window, a star for each trick.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiParticles.h"
#include "rules/rounds/Trick.h"

namespace EuchreGame::UI {

class FinishRoundStars {
public:
    struct Entry {
        /// The trick's number, from 1.
        int amount = 0;
        Handle<SceneObject> star;
        Handle<UiParticles> particles;
    };

    /// Goes through the tricks at an even pace, and lights the star of each one that the team took.
    Task<> EnableStars(std::vector<ConstTrickPtr> tricks, std::array<Seat, 2> teamSeats) const;
    void EnableStar(int index) const;
    void DisableStars() const;

    /// Empty for a number that has no entry.
    Handle<SceneObject> GetStar(int index) const { return GetEntry(index).star; }
    Handle<UiParticles> GetParticles(int index) const { return GetEntry(index).particles; }

    std::vector<Entry> entries;

private:
    Entry GetEntry(int index) const;
};

}  // namespace EuchreGame::UI
