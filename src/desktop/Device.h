// The phone while it is switched on: all that a stand-in has to work with.
#pragma once

#include "desktop/android/JavaRuntime.h"
#include "desktop/device/DataFolder.h"
#include "desktop/device/DeviceProfile.h"
#include "desktop/device/Journal.h"
#include "desktop/dialogs/DialogQueue.h"

namespace Desktop {

/// It lasts until the engine has stopped, and so longer than any thread or callback that could use it.
struct Device {
    const DeviceProfile& Profile;
    const DataFolder& Folder;
    Desktop::Journal& Journal;
    JavaRuntime& Java;
    DialogQueue& Dialogs;
};

}  // namespace Desktop
