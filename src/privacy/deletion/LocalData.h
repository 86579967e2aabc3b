// Erasing what the app keeps on the device.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/tasks/Task.h"

namespace Tessora::Modules::DeleteAccount {

/// A part of the wipe that failed.
class LocalWipeError : public std::runtime_error {
public:
    LocalWipeError(const std::string& message, std::string part) : runtime_error(message), Part(std::move(part)) {}

    /// What was left, in words for the player, such as "the game's files".
    std::string Part;
};

/// The preferences, then the data folder, then the cache folder. The first failure ends it, with LocalWipeError.
Task<> DeleteLocalData();

/// Deletes a folder with all in it, in up to three attempts when access is denied or input or output fails; any other
/// failure ends it at once. A symbolic link is deleted, never followed, and a folder of the app's is reached as it was
/// held at the launch, whatever has been swapped in above it since. An empty path and a missing folder are no failure.
Task<> DeleteDirectorySafely(std::filesystem::path path);

}  // namespace Tessora::Modules::DeleteAccount
