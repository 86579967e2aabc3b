// Particles inside a canvas.
#pragma once

#include <utility>

#include "engine/graphics/Particles.h"
#include "engine/ui/Graphic.h"

/// Runs on unscaled time, in the canvas's units around the object's origin. Deactivating the object ends it.
class UiParticles final : public Graphic {
public:
    explicit UiParticles(ParticleSettings settings) : Graphic(Color::White(), false), _particles(std::move(settings)) {}

    void Play() { _particles.Play(); }
    void Stop() { _particles.Stop(); }
    void Clear() { _particles.Clear(); }
    bool IsPlaying() const { return _particles.IsPlaying(); }

    void Draw(DrawList& list, Rect rect, const Affine& toScreen, Color shade) override;

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    Particles _particles;
};
