// Swaps the characters that the analytics service refuses in a name for ones that it takes.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

namespace Tessora::Modules::Firebase::Analytics::Provider {

class FirebaseDataCharReplacer {
public:
    static constexpr std::pair<char, char> CharToCharReplacement[] = {{' ', '_'}};

    static std::string ReplaceInvalidCharacters(std::string text) {
        for (const auto& [from, to] : CharToCharReplacement) std::ranges::replace(text, from, to);
        return text;
    }
};

}  // namespace Tessora::Modules::Firebase::Analytics::Provider
