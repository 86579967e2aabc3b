// Marks the module whose post-init step lasts until the install's attribution is known, or has been given up on.
#pragma once

namespace Tessora::Modules::ApssflyerRemoteConfigMediator {

class IAppsflyerRemoteConfigMediator {
public:
    virtual ~IAppsflyerRemoteConfigMediator() = default;
};

}  // namespace Tessora::Modules::ApssflyerRemoteConfigMediator
