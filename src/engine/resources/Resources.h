// The files that ship with the app.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/JsonFwd.h"

/// A path is relative to the assets folder and includes its extension: "themes/holidays.json". One that would lead out
/// of that folder throws std::invalid_argument. Nothing is cached. Usable from any thread.
namespace Resources {

std::filesystem::path PathOf(std::string_view path);
bool Exists(std::string_view path);

/// These throw std::filesystem::filesystem_error for an asset that is missing.
std::string LoadBytes(std::string_view path);
/// Without a byte order mark.
std::string LoadText(std::string_view path);
/// Throws JsonError, naming the asset, when it is malformed.
Json LoadJson(std::string_view path);

std::optional<std::string> TryLoadText(std::string_view path);

/// The paths of the assets below a folder, at any depth, in alphabetical order; none for a missing folder. An
/// extension, such as ".json", keeps only that kind.
std::vector<std::string> List(std::string_view folder, std::string_view extension = {});

}  // namespace Resources
