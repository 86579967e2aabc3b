// Stands in for the installations service, with an id and a token that are made up from the device's id.
#pragma once

#include <string>
#include <string_view>

#include "desktop/Device.h"
#include "platform/IInstallationsService.h"

namespace Desktop {

class InstallationsService final : public Platform::IInstallationsService {
public:
    static constexpr std::string_view Section = "Installations";

    struct Behaviour {
        /// How many requests fail before the first one succeeds.
        int FailureCount = 0;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (FailureCount), (), ())
    };

    InstallationsService(const Device& device, Behaviour behaviour)
        : _device(device), _failuresLeft(behaviour.FailureCount) {}

    Task<std::string> GetIdAsync() override;
    Task<std::string> GetTokenAsync(bool forceRefresh) override;

private:
    Task<std::string> Answer(std::string_view purpose);

    const Device& _device;
    int _failuresLeft;
};

}  // namespace Desktop
