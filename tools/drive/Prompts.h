// Everything that can stop a game to wait for a tap. A new prompt is a row of the table in Prompts.cpp.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "base/Random.h"

namespace Drive {

struct Prompt {
    /// Object names or texts. Of those that can be tapped, one is; listing one twice makes it twice as likely.
    std::vector<std::string_view> Answers;
    /// For a prompt that is answered with a card instead: the object that shows while it waits.
    std::string_view AsksForCard;
};

/// The first that can be answered is.
std::span<const Prompt> KnownPrompts();

/// Where to tap in answer to what the screen is asking; empty when it asks nothing that is known.
std::optional<Vec2> ChooseAnswer(Random& chance);

}  // namespace Drive
