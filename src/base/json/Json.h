// JSON values to and from text, in the dialect that the app stores.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/json/JsonFwd.h"

/// Malformed JSON, or a value that does not fit the type it is read into. It never quotes the text, which may be
/// secret.
class JsonError : public FormatError {
public:
    using FormatError::FormatError;
};

inline constexpr int MaxJsonDepth = 128;
/// Bounds on what a text may hold, so that one from outside cannot stall the app. Ours stay far below them.
inline constexpr std::size_t MaxJsonBytes = 8 << 20;
inline constexpr std::size_t MaxJsonMembers = 1'000;

/// Reads standard JSON and what `WriteJson` adds to it, in time that grows with the text's length. Throws JsonError,
/// also for nesting beyond `MaxJsonDepth`, text beyond `MaxJsonBytes` and an object beyond `MaxJsonMembers`.
Json ParseJson(std::string_view text);
std::optional<Json> TryParseJson(std::string_view text);

enum class JsonLayout { Compact, Pretty };

/// Writes only ASCII, a fraction always with a point or an exponent, and NaN and the infinities as texts. Beyond the
/// standard, BEL and NUL are "\a" and "\0"; so for another program's eyes, use `Json::dump`.
std::string WriteJson(const Json& value, JsonLayout layout = JsonLayout::Compact);
