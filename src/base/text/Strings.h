// Everyday operations on UTF-8 text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Without the white space, Unicode's included, at its ends.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

/// Without any of the given ASCII characters at its ends.
std::string Trim(std::string_view text, std::string_view characters);
std::string TrimStart(std::string_view text, std::string_view characters);
std::string TrimEnd(std::string_view text, std::string_view characters);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

enum class EmptyParts { Keep, Skip };

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyParts empty = EmptyParts::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyParts empty = EmptyParts::Keep);

bool Contains(std::string_view text, std::string_view part);

/// Replaces every occurrence. An empty `from` occurs nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Below, at or above zero as `a` sorts before, with or after `b`.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
std::string ReplaceIgnoreCase(std::string_view text, std::string_view from, std::string_view to);

/// Turns every run of `symbol` into a single one.
std::string PopSymbols(std::string_view text, char symbol);

/// What follows the last dot.
std::string StripNamespace(std::string_view fullClassName);

/// One label of a host name: letters, digits and inner hyphens, at most 63 of them. So it can be put before a dot in
/// an address without making any other part of it.
bool IsDnsLabel(std::string_view text);
