// What a person sees in place of an app's page in the store.
#pragma once

#include <string_view>

#include "desktop/Device.h"

namespace Desktop {

/// Journals the request and says so in a dialog. From any thread.
void ShowStorePage(const Device& device, std::string_view package);

}  // namespace Desktop
