// Breaking styled characters into lines and giving each its place.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/Geometry.h"
#include "engine/text/RichText.h"

class FontFace;

struct SetCharacter : StyledCharacter {
    /// Null for a character that has no picture.
    FontFace* Face = nullptr;
    /// In ems of the text's size, with the kerning towards the next character.
    float Advance = 0;
    float X = 0;
};

struct SetLine {
    /// A range of the characters, with the blanks and the line break at its end.
    int Begin = 0;
    int End = 0;
    float Left = 0;
    /// Without the blanks at its end.
    float Width = 0;
    float Baseline = 0;
    float Ascent = 0;
    float Descent = 0;

    Rect Area() const { return {Left, Baseline - Descent, Width, Ascent + Descent}; }
};

/// Has at least one line, even without characters.
struct SetText {
    std::vector<SetCharacter> Characters;
    std::vector<SetLine> Lines;
    float FontSize = 0;

    static SetText InBox(std::span<const StyledCharacter> characters, const TextStyle& style, Rect box);
    static Vec2 Measure(std::span<const StyledCharacter> characters, const TextStyle& style,
                        std::optional<float> width);

    std::span<const SetCharacter> Of(const SetLine& line) const {
        return std::span(Characters).subspan(line.Begin, line.End - line.Begin);
    }
    float WidthOf(const SetCharacter& character) const { return character.Advance * FontSize; }
};
