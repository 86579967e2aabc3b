/*
 * Resolves asset paths against the assets folder and reads what is there. File access goes through
 * `PathOf`, so its check holds for the listing as well as the loads. The loads are layered: bytes,
 * then text, then JSON.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Files.h"
#include "base/json/Json.h"
#include "engine/app/Application.h"

namespace fs = std::filesystem;

namespace Resources {

fs::path PathOf(std::string_view path) {
    // Normalised first, so that only a leading ".." can remain: "a/../../b" becomes "../b" and is
    // refused, while "a/../b" becomes "b" and passes. An absolute path has to be refused too, as
    // joining it would replace the assets folder.
    const fs::path relative = fs::path(path).lexically_normal();
    if (relative.is_absolute() || (!relative.empty() && *relative.begin() == "..")) {
        throw std::invalid_argument(fmt::format("\"{}\" is not the path of an asset.", path));
    }
    return Application::Facts().AssetsPath / relative;
}

bool Exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(PathOf(path), ignored);
}

std::string LoadBytes(std::string_view path) {
    return ReadFile(PathOf(path), MaxFileBytes, Links::Follow);
}

std::string LoadText(std::string_view path) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string text = LoadBytes(path);
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
}

Json LoadJson(std::string_view path) {
    try {
        return ParseJson(LoadText(path));
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", path, error.what()));
    }
}

std::optional<std::string> TryLoadText(std::string_view path) {
    if (!Exists(path)) return std::nullopt;
    return LoadText(path);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code missing;
    // With an error code, a folder that cannot be opened gives the end iterator, so the list stays
    // empty.
    for (const auto& entry : fs::recursive_directory_iterator(PathOf(folder), missing)) {
        if (!entry.is_regular_file() || (!extension.empty() && entry.path().extension() != extension)) continue;
        paths.push_back(entry.path().lexically_relative(Application::Facts().AssetsPath));
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace Resources
