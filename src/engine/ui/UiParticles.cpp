/*
 * Advances the particles by unscaled frame time and draws them in tint times shade, without regard
 * to the rectangle.
 */
#include "engine/ui/UiParticles.h"

#include "engine/time/Time.h"

void UiParticles::Draw(DrawList& list, Rect /*rect*/, const Affine& toScreen, Color shade) {
    _particles.Draw(list, toScreen, Tint() * shade);
}

void UiParticles::OnFrame() {
    _particles.Advance(Time::UnscaledDelta());
}

void UiParticles::OnDisable() {
    Graphic::OnDisable();
    Stop();
    Clear();
}
