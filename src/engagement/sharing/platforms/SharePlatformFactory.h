// Picks the way to share that suits the platform.
#pragma once

#include <memory>

#include "engagement/sharing/apps/NativeSharing.h"
#include "engagement/sharing/platforms/ISharePlatform.h"

namespace Tessora::Modules::Sharing {

class SharePlatformFactory {
public:
    static std::unique_ptr<ISharePlatform> Create(NativeSharing::NativeSharing& sharing);
};

}  // namespace Tessora::Modules::Sharing
