// Stands in for the plug-in that opens the system's share sheet.
#pragma once

#include <string>

#include "desktop/Device.h"

namespace Desktop {

class NativeShare {
public:
    explicit NativeShare(const Device& device);
};

/// Shows the text and offers to copy it, since a desktop has no app to hand it to. From any thread.
void ShowShareSheet(const Device& device, const std::string& title, const std::string& text);

}  // namespace Desktop
