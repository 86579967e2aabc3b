// Whole files as bytes. A failure throws std::filesystem::filesystem_error; a new file is private to the user.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

std::string ReadFile(const std::filesystem::path& path);

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);

/// Replaces the file in one step: whatever happens, it holds all of the old bytes or all of the new ones.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

void AppendToFile(const std::filesystem::path& path, std::string_view bytes);
