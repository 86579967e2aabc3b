// What follows a command's name on its line.
#pragma once

#include <string>
#include <string_view>

#include "base/Geometry.h"

namespace Drive {

/// Each method takes from the front, and throws FormatError when what is there does not fit.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(text) {}

    std::string Word();
    /// All that is left, spaces included.
    std::string Text();
    /// Finite and not negative.
    double Number();
    int WholeNumber();
    Vec2 Point();

    void ExpectEnd() const;

private:
    std::string _rest;
};

}  // namespace Drive
