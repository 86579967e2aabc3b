/*
 * Simulates short-lived sprites in their owner's space and adds them to a draw list. `Play` sets
 * how long emission lasts and emits the burst; each `Advance` then moves, removes and emits
 * particles, in that order. `ParticleEffect` drives this from the frame's time step.
 */
#include "engine/graphics/Particles.h"

#include <algorithm>
#include <limits>

#include "base/Maths.h"
#include "engine/graphics/DrawList.h"
#include "engine/time/Time.h"

namespace {

constexpr int MostAlive = 1000;
/// The last part of its life, over which a particle fades out.
constexpr float FadingPart = 0.4f;

Quat Turn(float degrees) {
    return Quat::AboutAxis({0, 0, 1}, degrees);
}

}  // namespace

void Particles::Play() {
    // A looping effect gets an infinite time, which stays infinite however much `Advance` takes
    // from it. Without a rate there is only the burst.
    if (_settings.Rate > 0) _emitsFor = _settings.Loops ? std::numeric_limits<float>::infinity() : _settings.Duration;
    Emit(_settings.Burst);
}

void Particles::Advance(float seconds) {
    for (Particle& particle : _alive) {
        particle.Age += seconds;
        particle.Velocity += _settings.Gravity * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    // Removing the dead before emitting makes room for new ones under `MostAlive`.
    std::erase_if(_alive, [](const Particle& particle) { return particle.Age >= particle.Life; });

    const float emitting = std::min(seconds, _emitsFor);
    _emitsFor -= emitting;
    // The fraction of a particle is carried over to later steps. At a Rate of 30 and steps of 1/60
    // second, each step owes 0.5, so every second one emits a particle.
    _owed += _settings.Rate * emitting;
    const int due = FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Emit(due);
}

void Particles::Draw(DrawList& list, const Affine& toScreen, Color tint) const {
    const Sprite& picture = _settings.Picture;
    // The width is one unit before scaling, and the height keeps the picture's proportions: 200 by
    // 100 pixels give 0.5.
    const float height = picture ? picture.Size().Y / picture.Size().X : 1;
    for (const Particle& particle : _alive) {
        const float age = InverseLerp(0, particle.Life, particle.Age);
        const float size = particle.Size * Lerp(1, _settings.EndScale, age);
        const Affine pose = Affine::From(Vec3::From(particle.Position), Turn(particle.Angle), Vec3::All(size));
        // Opaque until age 0.6, then fading evenly: at age 0.8 the alpha is 0.2 / 0.4 = 0.5.
        const Color fade = Color::White().WithAlpha(Clamp01((1 - age) / FadingPart));
        list.AddSprite(picture, {-0.5f, -height / 2, 1, height}, toScreen * pose, particle.Tint * tint * fade);
    }
}

void Particles::Emit(int count) {
    const auto& colors = _settings.Colors;
    // What exceeds the limit is dropped, not put off, as `Advance` has already taken it from
    // `_owed`.
    for (count = std::min(count, MostAlive - Count()); count > 0; --count) {
        const Quat direction = Turn(Pick(_settings.Direction));
        const float spin = Pick(_settings.Spin);
        _alive.push_back({
            .Position = _settings.Area * Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})},
            .Velocity = (direction * Vec3{Pick(_settings.Speed), 0, 0}).Xy(),
            .Tint = colors.at(_random.Range(0, static_cast<int>(colors.size()))),
            .Size = Pick(_settings.Size),
            .Angle = spin == 0 ? 0 : Pick({0, 360}),
            .Spin = spin,
            .Life = Pick(_settings.Life),
        });
    }
}

void ParticleEffect::OnFrame() {
    _particles.Advance(Time::Delta());
}

void ParticleEffect::OnDisable() {
    Stop();
    Clear();
}
