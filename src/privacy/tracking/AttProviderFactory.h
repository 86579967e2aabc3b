// Chooses who asks about tracking, by the platform.
#pragma once

#include <memory>

#include "privacy/tracking/IAttProvider.h"

namespace Tessora::Modules::ATT {

class AttProviderFactory {
public:
    static std::unique_ptr<Providers::IAttProvider> Create();
};

}  // namespace Tessora::Modules::ATT
