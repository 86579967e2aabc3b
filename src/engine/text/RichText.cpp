/*
 * Reads marked-up text from left to right and gives every character its complete look. At each
 * position the parser either takes a whole tag, which changes the state of open colours, sizes,
 * links and styles, or appends one character with that state. What is not a known tag with a
 * usable value stays in the text as written.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"

namespace {

constexpr float SmallCapitalScale = 0.8f;

// Bounds the search for the end of a tag, in bytes, angle brackets included.
constexpr std::size_t LongestTag = 2048;
constexpr float SmallestScale = 0.05f;
constexpr float LargestScale = 20;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 12> NamedColors{{
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"cyan", 0x00FFFF},
    {"gray", 0x808080},
    {"green", 0x00FF00},
    {"grey", 0x808080},
    {"magenta", 0xFF00FF},
    {"orange", 0xFF8000},
    {"purple", 0xA020F0},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

/// A name, or "#" and RGB, RGBA, RRGGBB or RRGGBBAA.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : NamedColors) {
        if (EqualsIgnoreCase(text, name)) return Color::Hex(rgb);
    }
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    std::string digits;
    // Short forms have their digits doubled: "#F80" becomes FF8800, and then FF8800FF with the
    // opaque alpha.
    for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "FF";

    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // All eight digits must be read, so one wrong character turns the whole value down.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return {};
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

/// A size, a percentage of the text's size, or a signed difference from it; as a factor on the text's size.
std::optional<float> ParseScale(std::string_view text, float textSize) {
    const bool isPercent = text.ends_with('%');
    const auto number = TryParseFloat(text.substr(0, text.size() - isPercent));
    if (!number || !std::isfinite(*number) || !(textSize > 0)) return {};
    const bool isDifference = text.starts_with('+') || text.starts_with('-');
    // For a text of size 20, "150%" and "30" both give 1.5, and "-5" gives -0.25 + 1 = 0.75. "-30"
    // would give -0.5 and is raised to the smallest scale.
    const float scale = isPercent ? *number / 100 : *number / textSize + (isDifference ? 1.0f : 0.0f);
    return std::clamp(scale, SmallestScale, LargestScale);
}

template <class T>
std::optional<T> Innermost(const std::vector<T>& open) {
    return open.empty() ? std::nullopt : std::optional(open.back());
}

// A value that could not be parsed opens nothing, and the false result makes `TakeTag` leave the
// tag in the text.
template <class T>
bool Open(std::vector<T>& open, std::optional<T> value) {
    if (value) open.push_back(*value);
    return value.has_value();
}

template <class T>
bool Close(std::vector<T>& open) {
    if (!open.empty()) open.pop_back();
    return true;
}

class Parser {
public:
    // Keeps a reference, so the style must outlive the parser.
    explicit Parser(const TextStyle& style) : _style(style) {}

    RichText Read(std::string_view text) {
        while (!text.empty()) {
            // `TakeTag` leaves the view untouched when it fails, so the same "<" is then read as a
            // character.
            if (!_style.IsRich || !TakeTag(text)) Append(TakeCharacter(text));
        }
        // Moves the result out, so a parser is good for one text.
        return std::move(_result);
    }

private:
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        // A second "<" before any ">" makes the first one plain text: in "<<b>" one bracket is
        // shown and the tag still works.
        const std::size_t end = text.substr(0, LongestTag).find_first_of("<>", 1);
        if (end == std::string_view::npos || text[end] != '>') return false;
        const std::string_view tag = text.substr(1, end - 1);
        const std::size_t equals = tag.find('=');
        const std::string name = ToLower(tag.substr(0, equals));
        // The value loses its outer quotes and spaces, but the name does not: "<color = red>" is
        // not recognised because of the space before the equals sign.
        const bool isKnown =
            equals == std::string_view::npos ? Obey(name) : Obey(name, Trim(tag.substr(equals + 1), "\"' "));
        if (isKnown) text.remove_prefix(end + 1);
        return isKnown;
    }

    bool Obey(std::string_view tag) {
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_scales);
        if (tag == "/link") return Close(_links);
        if (tag == "br") {
            Append('\n');
            return true;
        }
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes);
        // These are depths rather than flags, so in "<b><b></b>" the text after the closing tag is
        // still bold.
        int* depth = tag == "b" ? &_bold : tag == "i" ? &_italic : tag == "u" ? &_underlined : nullptr;
        // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
        if (depth) *depth = std::max(0, *depth + (closes ? -1 : 1));
        return depth != nullptr;
    }

    bool Obey(std::string_view tag, const std::string& value) {
        if (tag == "color") return Open(_colors, ParseColor(value));
        if (tag == "size") return Open(_scales, ParseScale(value, _style.Size));
        if (tag != "link") return false;
        // The index is taken before the link is added, so it is that of the new link.
        _links.push_back(static_cast<int>(_result.Links.size()));
        _result.Links.push_back({.Id = value});
        return true;
    }

    void Append(char32_t code) {
        // The link's text takes the character before its case is changed, and goes to the
        // innermost open link alone.
        if (!_links.empty()) AppendUtf8(_result.Links[_links.back()].Text, code);
        // Must be decided before the case is changed. "a" becomes an "A" at 0.8 of the size, while
        // "A" and "5" keep theirs.
        const bool isSmallCapital = _style.Case == TextCase::SmallCaps && ToUpper(code) != code;
        if (_style.Case != TextCase::AsWritten) code = _style.Case == TextCase::Lower ? ToLower(code) : ToUpper(code);
        _result.Characters.push_back({
            .Code = code,
            .Scale = Innermost(_scales).value_or(1) * (isSmallCapital ? SmallCapitalScale : 1),
            .Weight = _bold > 0 ? FontWeight::Bold : _style.Weight,
            .IsItalic = _italic > 0 || _style.IsItalic,
            .IsUnderlined = _underlined > 0 || _style.IsUnderlined,
            .Tint = Innermost(_colors),
            .Link = Innermost(_links),
        });
    }

    const TextStyle& _style;
    RichText _result;
    std::vector<Color> _colors;
    std::vector<float> _scales;
    std::vector<int> _links;
    int _bold = 0;
    int _italic = 0;
    int _underlined = 0;
};

}  // namespace

RichText RichText::Parse(std::string_view text, const TextStyle& style) {
    return Parser(style).Read(text);
}
