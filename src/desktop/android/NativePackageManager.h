// Stands in for the plug-in that finds and starts other apps: those that the profile lists.
#pragma once

#include <string>

#include "desktop/Device.h"

namespace Desktop {

class NativePackageManager {
public:
    explicit NativePackageManager(const Device& device);

    bool IsInstalled(const std::string& package) const;

private:
    bool Launch(const std::string& package) const;

    const Device& _device;
};

}  // namespace Desktop
