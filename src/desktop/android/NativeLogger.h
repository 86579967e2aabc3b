// Stands in for the plug-in that writes to Android's system log, which here is the journal.
#pragma once

#include "desktop/Device.h"

namespace Desktop {

class NativeLogger {
public:
    explicit NativeLogger(const Device& device);
};

}  // namespace Desktop
