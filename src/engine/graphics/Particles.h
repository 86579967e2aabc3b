// Sparks, glitter and confetti: many short-lived copies of a sprite.
#pragma once

#include <utility>
#include <vector>

#include "base/Color.h"
#include "base/Random.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Sprite.h"

/// Each particle draws its own value from between the two.
struct Spread {
    float Min = 0;
    float Max = 0;
};

/// Lengths are in the owner's units, times in seconds and angles in degrees.
struct ParticleSettings {
    /// Empty for plain squares.
    Sprite Picture;
    /// Each particle takes one of them.
    std::vector<Color> Colors{Color::White()};

    /// Emitted at once by `Play`.
    int Burst = 0;
    /// Emitted for each second of `Duration`, or until `Stop` when the effect loops.
    float Rate = 0;
    float Duration = 1;
    bool Loops = false;

    /// The size of the box around the origin in which particles are born.
    Vec2 Area;
    Spread Life{1, 1};
    Spread Speed{1, 1};
    /// Anticlockwise from the x axis.
    Spread Direction{0, 360};
    Spread Size{1, 1};
    Spread Spin;
    Vec2 Gravity;
    /// The part of its size that a particle has left when it has faded out.
    float EndScale = 1;
};

/// The simulation alone, for whoever steps and draws it.
class Particles {
public:
    explicit Particles(ParticleSettings settings) : _settings(std::move(settings)) {}

    void Play();
    /// Emits no more; those alive live on.
    void Stop() { _emitsFor = 0; }
    void Clear() { _alive.clear(); }

    bool IsPlaying() const { return _emitsFor > 0 || !_alive.empty(); }
    int Count() const { return static_cast<int>(_alive.size()); }

    void Advance(float seconds);
    void Draw(DrawList& list, const Affine& toScreen, Color tint = Color::White()) const;

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        Color Tint;
        float Size;
        float Angle;
        float Spin;
        float Life;
        float Age = 0;
    };

    void Emit(int count);
    float Pick(Spread spread) { return _random.Range(spread.Min, spread.Max); }

    ParticleSettings _settings;
    std::vector<Particle> _alive;
    Random _random;
    float _emitsFor = 0;
    float _owed = 0;
};

/// Particles in the world, on game time. They move with the object, and end when it is deactivated.
class ParticleEffect : public WorldDrawable {
public:
    explicit ParticleEffect(ParticleSettings settings) : _particles(std::move(settings)) {}

    void Play() { _particles.Play(); }
    void Stop() { _particles.Stop(); }
    void Clear() { _particles.Clear(); }
    bool IsPlaying() const { return _particles.IsPlaying(); }

    void Draw(DrawList& list) override { _particles.Draw(list, LocalToScreen()); }

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    Particles _particles;
};
