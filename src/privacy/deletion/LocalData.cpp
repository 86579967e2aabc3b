/*
 * Clears the preferences and then removes the app's two folders, one after the other. Failures on
 * the way are turned into `LocalWipeError`, which pairs a technical message for the log with words
 * for the player. Nothing is rolled back: what went before a failure stays erased, and another
 * call goes through all the steps again.
 */
#include "privacy/deletion/LocalData.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "base/Files.h"
#include "engine/app/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/Wait.h"

namespace Tessora::Modules::DeleteAccount {
namespace {

constexpr int Attempts = 3;
constexpr int RetryMilliseconds = 150;

/// A denied access or an input-output failure may be over soon, as when another program has a file open.
bool MayPass(std::error_code failure) {
    using enum std::errc;
    // These are portable conditions, so a system's own error number matches wherever the library
    // maps it to one of them. A folder can turn out not to be empty when something writes into it
    // while it is being emptied.
    constexpr std::errc passing[] = {permission_denied,       operation_not_permitted, io_error,
                                     device_or_resource_busy, text_file_busy,          directory_not_empty};
    return std::ranges::any_of(passing, [failure](std::errc code) { return failure == code; });
}

void DeletePreferences() {
    try {
        PreferenceStore::Erase();
    } catch (const std::exception& error) {
        // The part has to fit the sentence that `WipeFailed` builds around it: "..., but the
        // game's settings and progress could not be erased from this device."
        throw LocalWipeError(fmt::format("The preferences were not cleared ({})", error.what()),
                             "the game's settings and progress");
    }
}

/// Names the folder's part in the failure of its deletion.
Task<> DeleteFolderOfTheApp(std::filesystem::path path, std::string part) {
    try {
        co_await DeleteDirectorySafely(std::move(path));
    } catch (const std::runtime_error& error) {
        throw LocalWipeError(error.what(), std::move(part));
    }
}

}  // namespace

Task<> DeleteLocalData() {
    DeletePreferences();
    co_await DeleteFolderOfTheApp(Application::Facts().PersistentDataPath, "the game's files");
    co_await DeleteFolderOfTheApp(Application::Facts().CachePath, "the game's cached files");
}

Task<> DeleteDirectorySafely(std::filesystem::path path) {
    if (path.empty()) co_return;
    // The loop has no bound of its own; the throw below ends it. With failures that may pass,
    // there are three tries with two pauses of 150 ms between them, and the third failure is
    // thrown without a further pause.
    for (int attempt = 1;; ++attempt) {
        // Kept outside the handler because `co_await` is not allowed inside a catch block, so the
        // decision and the pause have to come after it.
        std::error_code failure;
        try {
            RemoveFolder(path);
            co_return;
        } catch (const std::filesystem::filesystem_error& error) {
            failure = error.code();
        }
        if (attempt == Attempts || !MayPass(failure)) {
            throw std::runtime_error(
                fmt::format("Failed to delete directory: {} ({})", path.string(), failure.message()));
        }
        co_await Delay(TimeSpan::FromMilliseconds(RetryMilliseconds));
    }
}

}  // namespace Tessora::Modules::DeleteAccount
