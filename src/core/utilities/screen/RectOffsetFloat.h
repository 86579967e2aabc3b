// A distance from each side of a rectangle.
#pragma once

#include "base/Describe.h"

namespace Tessora::Utilities {

struct RectOffsetFloat {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};
BOOST_DESCRIBE_STRUCT(RectOffsetFloat, (), (left, right, top, bottom))

}  // namespace Tessora::Utilities
