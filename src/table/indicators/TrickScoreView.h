// One seat's stars: each trick that it wins lights the star of that trick's number.
#pragma once

#include <vector>

#include "engine/graphics/Particles.h"
#include "rules/match/IGame.h"

namespace EuchreGame {

class TrickScoreView final : public Component {
public:
    struct Entry {
        /// The trick's number, from 1.
        int Amount = 0;
        Handle<SceneObject> Star;
        Handle<ParticleEffect> ParticleStars;
    };

    explicit TrickScoreView(Seat seat) : _seat(seat) {}

    /// Both are empty for a number that has no entry.
    Handle<SceneObject> GetStar(int i) const { return EntryOf(i).Star; }
    Handle<ParticleEffect> GetParticles(int i) const { return EntryOf(i).ParticleStars; }
    void Hide();
    void ResetCounter() { Hide(); }

    std::vector<Entry> entries;
    float timeUntilBlink = 0;
    Vec3 TargetScaleStar{1.3f, 1.3f, 1};

protected:
    void OnStart() override;

private:
    Entry EntryOf(int number) const;
    void ShowStar(int number);
    void OnLoadGame(const IGame& game);
    Task<> Blink(ConstTrickPtr trick, int number);
    Task<> HideAfter(double seconds);

    Seat _seat;
};

}  // namespace EuchreGame
