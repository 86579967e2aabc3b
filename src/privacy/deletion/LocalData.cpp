#include "privacy/deletion/LocalData.h"

#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/tasks/Wait.h"

namespace Tessora::Modules::DeleteAccount {
namespace {

constexpr int Attempts = 3;
constexpr int RetryMilliseconds = 150;

void DeletePreferences() {
    try {
        PreferenceStore::Erase();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The preferences were not cleared ({})", error.what()));
    }
}

}  // namespace

Task<> DeleteLocalData() {
    DeletePreferences();
    co_await DeleteDirectorySafely(Application::Facts().PersistentDataPath);
    co_await DeleteDirectorySafely(Application::Facts().CachePath);
}

Task<> DeleteDirectorySafely(std::filesystem::path path) {
    if (path.empty()) co_return;
    for (int attempt = 1;; ++attempt) {
        std::error_code failure;
        std::filesystem::remove_all(path, failure);
        if (!failure) co_return;
        if (attempt == Attempts) {
            throw std::runtime_error(
                fmt::format("Failed to delete directory: {} ({})", path.string(), failure.message()));
        }
        co_await Delay(TimeSpan::FromMilliseconds(RetryMilliseconds));
    }
}

}  // namespace Tessora::Modules::DeleteAccount
