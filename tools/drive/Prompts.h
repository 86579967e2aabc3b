// Everything that can stop a game to wait for a tap. A new prompt is a row of the table in Prompts.cpp.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Drive {

struct Prompt {
    /// Object names or texts. Of those that can be tapped, one is; listing one twice makes it twice as likely.
    std::vector<std::string_view> Answers;
    /// For a prompt that is answered with a card instead: the object that shows while it waits.
    std::string_view AsksForCard;
};

/// The first that can be answered is.
std::span<const Prompt> KnownPrompts();

}  // namespace Drive
