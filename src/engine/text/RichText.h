// Text with its tags resolved into the look of each character.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Color.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

struct StyledCharacter {
    char32_t Code = 0;
    /// A factor on the size of the text.
    float Scale = 1;
    FontWeight Weight = FontWeight::Regular;
    bool IsItalic = false;
    bool IsUnderlined = false;
    std::optional<Color> Tint;
    /// An index into the text's links.
    std::optional<int> Link;
};

struct RichText {
    std::vector<StyledCharacter> Characters;
    std::vector<TextLink> Links;

    /// Accepts any bytes. A tag that is left open lasts to the end, and a closing tag that closes nothing is dropped.
    static RichText Parse(std::string_view text, const TextStyle& style);
};
