// The phone that the app believes it runs on, played by this desktop.
#pragma once

#include <filesystem>
#include <memory>

#include "desktop/Device.h"
#include "engine/app/Engine.h"

namespace Desktop {

/// Make it before the engine and let it outlive that.
class Phone {
public:
    /// Takes the data folder, or throws SetupError.
    Phone(DeviceProfile profile, const std::filesystem::path& dataFolder);

    /// Fills in what the profile and the data folder decide, and leaves the other options as they are.
    void Describe(EngineOptions& options) const;

    /// Installs the settings, the Java bridge and every stand-in in the running engine. Once, before the app launches.
    const Device& SwitchOn();

private:
    DeviceProfile _profile;
    std::shared_ptr<DataFolder> _folder;
    Journal _journal;
};

}  // namespace Desktop
