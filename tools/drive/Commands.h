// The driver's commands. A new one is a row of the table in Commands.cpp.
#pragma once

#include <span>
#include <string_view>

#include "base/Random.h"
#include "base/json/Json.h"
#include "drive/Arguments.h"
#include "drive/Player.h"
#include "engine/app/Engine.h"

namespace Drive {

/// What one command works with.
struct Call {
    Engine& App;
    Player Finger;
    /// The driver's own, so that drawing from it changes no deal.
    Random& Chance;
    Arguments Given;
    Json& Answer;
};

struct Command {
    std::string_view Name;
    std::string_view Parameters;
    std::string_view Help;
    /// Fails by throwing.
    void (*Run)(Call& call);
};

std::span<const Command> Commands();

}  // namespace Drive
