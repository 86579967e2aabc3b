#include "base/json/Json.h"

#include <cmath>

#include "base/text/Format.h"
#include "base/text/Unicode.h"

namespace {

constexpr std::u32string_view EscapedCharacters(U"\"\\\a\b\f\n\r\t\0", 9);
constexpr std::string_view EscapeLetters = "\"\\abfnrt0";

std::string UnitEscape(char32_t unit) {
    return fmt::format("\\u{:04x}", std::uint32_t{unit});
}

/// Rewrites what the dialect allows within texts, and stops nesting that would overflow the stack of whatever walks it.
std::string ToStandardJson(std::string_view text) {
    std::string standard;
    bool isInText = false;
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isInText && c == '\\' && i + 1 < text.size()) {
            const char letter = text[++i];
            standard += letter == 'a' ? UnitEscape('\a') : letter == '0' ? UnitEscape('\0') : std::string{c, letter};
        } else if (c == '\0' || (isInText && static_cast<unsigned char>(c) < ' ')) {
            standard += UnitEscape(c);
        } else {
            standard += c;
            isInText ^= c == '"';
            if (!isInText && (c == '{' || c == '[') && ++depth > MaxJsonDepth)
                throw JsonError("JSON nested too deeply.");
            if (!isInText && (c == '}' || c == ']')) --depth;
        }
    }
    return standard;
}

class Printer {
public:
    explicit Printer(JsonLayout layout) : _isPretty(layout == JsonLayout::Pretty) {}

    std::string Print(const Json& value) && {
        Value(value, 0);
        return std::move(_text);
    }

private:
    void Value(const Json& value, int depth) {
        if (value.is_structured()) {
            Structure(value, depth);
        } else if (value.is_string()) {
            Quoted(value.get_ref<const std::string&>());
        } else if (value.is_number_float()) {
            Fraction(value.get<double>());
        } else {
            _text += value.dump();
        }
    }

    void Structure(const Json& value, int depth) {
        if (depth >= MaxJsonDepth) throw JsonError("JSON nested too deeply to be read back.");
        _text += value.is_object() ? '{' : '[';
        for (auto item = value.begin(); item != value.end(); ++item) {
            if (item != value.begin()) _text += ',';
            NewLine(depth + 1);
            if (value.is_object()) {
                Quoted(item.key());
                _text += _isPretty ? ": " : ":";
            }
            Value(*item, depth + 1);
        }
        if (!value.empty()) NewLine(depth);
        _text += value.is_object() ? '}' : ']';
    }

    void Quoted(std::string_view text) {
        _text += '"';
        while (!text.empty()) {
            const char32_t c = TakeCharacter(text);
            if (const auto escape = EscapedCharacters.find(c); escape != EscapedCharacters.npos) {
                _text += {'\\', EscapeLetters[escape]};
            } else if (c > 0xFFFF) {
                _text += UnitEscape(0xD800 + ((c - 0x10000) >> 10)) + UnitEscape(0xDC00 + (c & 0x3FF));
            } else if (c < ' ' || c > 0x7F) {
                _text += UnitEscape(c);
            } else {
                _text += static_cast<char>(c);
            }
        }
        _text += '"';
    }

    void Fraction(double value) {
        const std::string number = ToText(value);
        if (!std::isfinite(value)) return Quoted(number);
        _text += number;
        if (number.find_first_of(".E") == number.npos) _text += ".0";
    }

    void NewLine(int depth) {
        if (_isPretty) _text.append("\n").append(4 * depth, ' ');
    }

    bool _isPretty;
    std::string _text;
};

}  // namespace

Json ParseJson(std::string_view text) {
    try {
        return Json::parse(ToStandardJson(text));
    } catch (const Json::parse_error& error) {
        throw JsonError(Format("Malformed JSON near byte {0}.", error.byte));
    } catch (const Json::out_of_range&) {
        throw JsonError("A JSON number is out of range.");
    }
}

std::optional<Json> TryParseJson(std::string_view text) {
    try {
        return std::make_optional(ParseJson(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string WriteJson(const Json& value, JsonLayout layout) {
    return Printer(layout).Print(value);
}
