// Whether the app may show notifications.
#pragma once

#include "base/Describe.h"

namespace Tessora::Modules::LocalNotifications {

enum class PermissionStatus { NotRequested, Allowed, Denied };
BOOST_DESCRIBE_ENUM(PermissionStatus, NotRequested, Allowed, Denied)

}  // namespace Tessora::Modules::LocalNotifications
