// Erasing what the app keeps on the device.
#pragma once

#include <filesystem>

#include "engine/tasks/Task.h"

namespace Tessora::Modules::DeleteAccount {

/// The preferences, then the data folder, then the cache folder. The first failure ends it.
Task<> DeleteLocalData();

/// Deletes a folder with all in it, in up to three attempts when access is denied or input or output fails; any other
/// failure ends it at once. A symbolic link is deleted, never followed. An empty path and a missing folder are no
/// failure.
Task<> DeleteDirectorySafely(std::filesystem::path path);

}  // namespace Tessora::Modules::DeleteAccount
