// Keeps the cache interval that the server has asked for, for the fetches of later launches.
#pragma once

#include <filesystem>
#include <optional>

namespace Tessora::Modules::Firebase::RemoteConfig_ {

class ConfigCacheOverrideController {
public:
    ConfigCacheOverrideController();

    /// Nothing when there is no file, or one that does not hold a whole number.
    std::optional<int> TryLoadValue() const;

    /// These two throw std::filesystem::filesystem_error.
    void SaveValue(int hours) const;
    void DeleteValue() const;

private:
    std::filesystem::path _filePath;
};

}  // namespace Tessora::Modules::Firebase::RemoteConfig_
