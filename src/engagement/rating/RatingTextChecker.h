// Tells whether a player's feedback is about advertising.
#pragma once

#include <string_view>

class RatingTextChecker {
public:
    /// Knows the words of several languages, and their common misspellings.
    static bool CheckText(std::string_view text);

    /// Whether the word stands by itself in the text, in any case. Unless it has only two letters, its last one may be
    /// missing.
    static bool CheckIsMatch(std::string_view text, std::string_view word);
};
