// The social apps on Android, through the Java classes of the sharing plug-in.
#pragma once

#include <memory>

#include "engagement/sharing/apps/Interfaces.h"

namespace Tessora::Modules::NativeSharing {

std::unique_ptr<Interfaces::INativeSharing> CreateNativeSharingAndroid();

}  // namespace Tessora::Modules::NativeSharing
