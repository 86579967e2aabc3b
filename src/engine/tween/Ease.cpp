/*
 * Shapes linear progress with a few ease-in functions, from which `Out` and `InOut` derive the
 * other forms by mirroring.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

/// Makes the back curves overshoot by a tenth.
constexpr float Overshoot = 1.70158f;

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return Quad(Quad(t));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

float Back(float t) {
    // Below zero until t is about 0.63, which gives the pull back before the motion.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float Out(float (*in)(float), float t) {
    // Runs the curve backwards from its end: `Quad` at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    // Two half-size copies that meet at 0.5: `Quad` at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Eased(Ease ease, float progress) {
    // Makes the ends exact and keeps the root in `Circ` from a negative argument.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return Quad(progress);
        case Ease::OutQuad: return Out(Quad, progress);
        case Ease::InOutQuad: return InOut(Quad, progress);
        case Ease::InCubic: return Cubic(progress);
        case Ease::OutCubic: return Out(Cubic, progress);
        case Ease::InOutCubic: return InOut(Cubic, progress);
        case Ease::OutQuart: return Out(Quart, progress);
        case Ease::OutCirc: return Out(Circ, progress);
        case Ease::InSine: return 1 - std::cos(progress * std::numbers::pi_v<float> / 2);
        case Ease::InBack: return Back(progress);
        case Ease::OutBack: return Out(Back, progress);
    }
    return progress;
}
