// Stands in for the plug-in that opens the system's share sheet.
#pragma once

#include "desktop/Device.h"

namespace Desktop {

class NativeShare {
public:
    explicit NativeShare(const Device& device);
};

}  // namespace Desktop
