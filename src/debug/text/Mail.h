// How the developer tools hand a text to the device's mail composer.
#pragma once

#include <string>
#include <string_view>

namespace TessoraCore::DebugSystem {

/// The setting "mail.testers".
std::string TestersMailbox();

/// Shows a notice on a device that has no composer.
void ComposeMailOrNotify(std::string_view recipient, std::string_view subject, std::string_view body);

}  // namespace TessoraCore::DebugSystem
