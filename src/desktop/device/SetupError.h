// Why the desktop cannot play the phone that it was asked to.
#pragma once

#include <stdexcept>

namespace Desktop {

/// Its text is one line, meant for the person who started the program.
class SetupError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace Desktop
