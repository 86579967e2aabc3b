// Numbers and flags from text, whatever the locale. White space may surround them and a number may have a sign.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);

/// Digits with an optional point and exponent, or "NaN", "Infinity" or "-Infinity". Nothing when out of range.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

/// "true" or "false", in any case.
std::optional<bool> TryParseBool(std::string_view text);

// These throw FormatError where the ones above give nothing.
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
