/*
 * Works on UTF-8 text in two ways. White space and letter case go by whole characters, decoded
 * with the functions of Unicode.h, while plain searching, splitting and trimming of given
 * characters go by bytes. Case is ignored by comparing uppercase forms. Texts handed back to
 * callers are new strings, so they do not depend on the life of the input.
 */
#include "base/text/Strings.h"

#include <algorithm>
#include <optional>

#include "base/text/Unicode.h"

namespace {

// Maps one character to one, so positions in the result match those in the decoded input. Invalid
// bytes come out as replacement characters.
std::u32string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string characters = DecodeUtf8(text);
    std::ranges::transform(characters, characters.begin(), map);
    return characters;
}

std::u32string Folded(std::string_view text) {
    return MapCharacters(text, ToUpper);
}

/// What follows the prefix, whose two cases need not have the same number of bytes.
std::optional<std::string_view> AfterPrefixIgnoreCase(std::string_view text, std::string_view prefix) {
    while (!prefix.empty()) {
        // Both sides lose one character per round, however many bytes it has. The test for empty
        // text comes first, as TakeCharacter needs something to take.
        if (text.empty() || ToUpper(TakeCharacter(text)) != ToUpper(TakeCharacter(prefix))) return std::nullopt;
    }
    return text;
}

}  // namespace

std::string Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

std::string TrimStart(std::string_view text) {
    // `text` stays one step behind `rest` and moves up only after the character taken proved to be
    // white space, so the first other character is kept.
    for (auto rest = text; !rest.empty() && IsWhiteSpace(TakeCharacter(rest));) text = rest;
    return std::string(text);
}

std::string TrimEnd(std::string_view text) {
    // Scans forwards, since a character decodes from its lead byte, and notes where the last one
    // that is not white space ends: for "a b " that is 1, then 3.
    std::size_t length = 0;
    for (auto rest = text; !rest.empty();) {
        if (!IsWhiteSpace(TakeCharacter(rest))) length = text.size() - rest.size();
    }
    return std::string(text.substr(0, length));
}

std::string Trim(std::string_view text, std::string_view characters) {
    return TrimEnd(TrimStart(text, characters), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // When there is nothing to keep the search gives npos, at which substr would throw; the
    // minimum turns that into an empty rest.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    const auto last = text.find_last_not_of(characters);
    return last == text.npos ? "" : std::string(text.substr(0, last + 1));
}

bool IsBlank(std::string_view text) {
    return TrimStart(text).empty();
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    // "a,,b" gives "a", "" and "b", or without the empty part under Skip. Under Keep, empty text
    // gives one empty part and a trailing separator adds one. An empty separator leaves the text
    // whole.
    while (true) {
        const auto end = separator.empty() ? text.npos : text.find(separator);
        const auto part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep) parts.emplace_back(part);
        if (end == text.npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // What has been replaced moves to the result and is not searched again, so replacing "a" with
    // "aa" comes to an end.
    for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToUpper(std::string_view text) {
    return EncodeUtf8(MapCharacters(text, ToUpper));
}

std::string ToLower(std::string_view text) {
    return EncodeUtf8(MapCharacters(text, ToLower));
}

// Sorts by the code points of the uppercase forms, not by a language's rules: "_" (0x5F) comes
// after "a", which counts as 0x41.
int CompareIgnoreCase(std::string_view a, std::string_view b) {
    return Folded(a).compare(Folded(b));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto rest = AfterPrefixIgnoreCase(a, b);
    return rest && rest->empty();
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return AfterPrefixIgnoreCase(text, prefix).has_value();
}

bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return Folded(text).ends_with(Folded(suffix));
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Folded(text).find(Folded(part)) != std::u32string::npos;
}

std::string ReplaceIgnoreCase(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match without shortening the text, and the loop would not end.
    if (from.empty()) return std::string(text);
    std::string result;
    while (!text.empty()) {
        if (const auto rest = AfterPrefixIgnoreCase(text, from)) {
            result += to;
            text = *rest;
        } else {
            AppendUtf8(result, TakeCharacter(text));
        }
    }
    return result;
}

std::string PopSymbols(std::string_view text, char symbol) {
    std::string result;
    for (const char c : text) {
        // Compares with the last character kept, so "a//b" becomes "a/b".
        if (c != symbol || !result.ends_with(symbol)) result += c;
    }
    return result;
}

std::string StripNamespace(std::string_view fullClassName) {
    const auto dot = fullClassName.rfind('.');
    return std::string(dot == fullClassName.npos ? fullClassName : fullClassName.substr(dot + 1));
}

bool IsDnsLabel(std::string_view text) {
    constexpr std::size_t LongestLabel = 63;
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    };
    // The size in bytes is the number of characters here, because only ASCII passes isAllowed.
    return !text.empty() && text.size() <= LongestLabel && std::ranges::all_of(text, isAllowed) &&
           !text.starts_with('-') && !text.ends_with('-');
}
