/*
 * Converts JSON text to values and back. Reading first rewrites the text to standard JSON, then
 * feeds it to the library's event parser, whose callbacks fill the document through a stack of
 * open containers. A callback that returns false stops the parse, and the first error recorded is
 * thrown once the parser has returned. Writing walks the value recursively and appends to a single
 * string. Both directions apply the same depth limit.
 */
#include "base/json/Json.h"

#include <cmath>
#include <optional>
#include <vector>

#include "base/json/ObjectMembers.h"
#include "base/text/Format.h"
#include "base/text/Unicode.h"

namespace {

// The two tables run in parallel: the position of a character here picks its letter in the next.
// The length is given because the last character is NUL, which would otherwise end the view early.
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
            // The character after a backslash is consumed with it, so an escaped quote does not
            // end the text, and the second of two backslashes does not escape what follows.
            const char letter = text[++i];
            standard += letter == 'a' ? UnitEscape('\a') : letter == '0' ? UnitEscape('\0') : std::string{c, letter};
        } else if (c == '\0' || (isInText && static_cast<unsigned char>(c) < ' ')) {
            // Standard JSON refuses bare control characters within texts. A NUL is replaced
            // outside them too, because the library's lexer takes it for the end of the input and
            // would ignore the rest; the escape makes such a text malformed.
            standard += UnitEscape(c);
        } else {
            standard += c;
            isInText ^= c == '"';
            // This only counts brackets and does not pair them; a mismatch such as "[}" is left
            // for the parser to refuse.
            if (!isInText && (c == '{' || c == '[') && ++depth > MaxJsonDepth)
                throw JsonError("JSON nested too deeply.");
            if (!isInText && (c == '}' || c == ']')) --depth;
        }
    }
    return standard;
}

/// Builds the document in one pass. The library's own builder looks a member up among those of its object before adding
/// it, so that an object's cost grows with the square of its size; this one adds them through `ObjectMembers`.
class Builder final : public nlohmann::json_sax<Json> {
public:
    Json Build(std::string_view text) && {
        if (!Json::sax_parse(text, this) && !_error) _error = JsonError("Malformed JSON.");
        if (_error) throw *_error;
        return std::move(_document);
    }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        // A key comes only directly within an object, so the innermost container is one and has
        // its Members.
        const OpenContainer& object = _open.back();
        // Checked before the name is added: the 1,000th member passes, and any key after it fails,
        // even a repeated one.
        if (object.Members->Size() >= MaxJsonMembers) return Fail("JSON object has too many members.");
        // Kept until the event of the member's value, when Place uses it up.
        _name = std::move(name);
        return true;
    }

    // The message is worded here because the library's own quotes part of the input, which a
    // JsonError must not do.
    bool parse_error(std::size_t byte, const std::string&, const nlohmann::detail::exception& error) override {
        constexpr int NumberOverflow = 406;
        return Fail(error.id == NumberOverflow ? "A JSON number is out of range."
                                               : Format("Malformed JSON near byte {0}.", byte));
    }

private:
    struct OpenContainer {
        Json* Value;
        std::optional<ObjectMembers> Members;  ///< Of an object.
    };

    bool Add(Json value) {
        Place() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        // The container is placed while still empty, so its parts are built where they stay and
        // the pointer on the stack refers to the document itself.
        Json& placed = Place() = std::move(container);
        OpenContainer& open = _open.emplace_back(&placed);
        if (placed.is_object()) open.Members.emplace(placed);
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    /// Where the next value goes. Only the innermost open container grows, so the places of the others hold.
    Json& Place() {
        if (_open.empty()) return _document;
        OpenContainer& parent = _open.back();
        if (parent.Value->is_array()) return parent.Value->get_ref<Json::array_t&>().emplace_back();
        return parent.Members->Member(std::move(_name));
    }

    bool Fail(std::string message) {
        // An earlier error is kept, as it is the one that stopped the parse.
        if (!_error) _error = JsonError(std::move(message));
        return false;
    }

    Json _document;
    std::vector<OpenContainer> _open;
    std::string _name;
    std::optional<JsonError> _error;
};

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
        // The outermost container has depth 0, so 128 levels pass and the 129th throws, which is
        // the bound that ToStandardJson keeps.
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
        // An empty container stays on one line, as {} or [].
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
        // JSON has no number for NaN or the infinities. JsonReader accepts them as texts where it
        // reads a double.
        if (!std::isfinite(value)) return Quoted(number);
        _text += number;
        // A bare "3" becomes "3.0", so that it is read back as a fraction and not as an integer.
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
    // Checked before the rewriting, which can make the text up to six times as long when it is
    // full of control characters.
    if (text.size() > MaxJsonBytes) throw JsonError("JSON text too long.");
    return Builder().Build(ToStandardJson(text));
}

std::optional<Json> TryParseJson(std::string_view text) {
    // Only a JsonError becomes nullopt; others, such as a failed allocation, pass through.
    try {
        return std::make_optional(ParseJson(text));
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string WriteJson(const Json& value, JsonLayout layout) {
    return Printer(layout).Print(value);
}
