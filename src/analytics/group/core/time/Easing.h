// The shape of a change over time.
#pragma once

#include <functional>

namespace Farrowby::Core::Easing {

/// The value after `time` of a change by `change` that starts at `begin` and takes `duration`.
using EaseFunction = std::function<float(float time, float begin, float change, float duration)>;

inline float EaseNone(float time, float begin, float change, float duration) {
    return duration > 0 ? change * time / duration + begin : begin + change;
}

}  // namespace Farrowby::Core::Easing
