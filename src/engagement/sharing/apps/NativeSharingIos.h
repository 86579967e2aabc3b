// The social apps on iOS, through the sharing plug-in's functions.
#pragma once

#include <memory>

#include "engagement/sharing/apps/Interfaces.h"

namespace Tessora::Modules::NativeSharing {

std::unique_ptr<Interfaces::INativeSharing> CreateNativeSharingIos();

}  // namespace Tessora::Modules::NativeSharing
