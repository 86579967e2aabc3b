// Stands in for the SDK that the analytics services share. It needs no network to become ready.
#pragma once

#include <string_view>

#include "desktop/Device.h"
#include "desktop/services/Reply.h"
#include "platform/ICoreService.h"

namespace Desktop {

class CoreService final : public Platform::ICoreService {
public:
    static constexpr std::string_view Section = "Core";

    struct Behaviour {
        Platform::DependencyStatus Dependencies = Platform::DependencyStatus::Available;
        /// To the dependency check.
        Reply Check;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (Dependencies, Check), (), ())
    };

    CoreService(const Device& device, Behaviour behaviour) : _journal(device.Journal), _behaviour(behaviour) {}

    void SetLogLevel(Platform::ServiceLogLevel level) override;
    Task<Platform::DependencyStatus> CheckAndFixDependenciesAsync() override;

private:
    Journal& _journal;
    const Behaviour _behaviour;
};

}  // namespace Desktop
