// The curves that motion can follow.
#pragma once

#include "base/Describe.h"

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    OutCirc,
    InSine,
    InBack,
    OutBack
};
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutQuart, OutCirc, InSine,
                    InBack, OutBack)

/// Exactly 0 at the start and 1 at the end. In between, the two back curves overshoot.
float Eased(Ease ease, float progress);
